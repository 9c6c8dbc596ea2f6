// SPDX-License-Identifier: GPL-3.0-or-later
// The options the player keeps from one run to the next: read when the window is created, and
// written to the settings each time one is chosen, so that a run that ends badly keeps them too.
#include "NibbloxUnit.h"

namespace {

std::string OptionKey(const nbx::MenuItem& item) {
    const std::string& name = item.Name();
    return "Options/" + (name.starts_with("mn") ? name.substr(2) : name);
}

}  // namespace

std::vector<nbx::MenuItem*> TNibbloxForm::KeptOptions() {
    return {&mnNoColor, &mnHighContrast, &mnPractice, &mnSound};
}

void TNibbloxForm::KeepOptionsWhenChosen() {
    for (nbx::MenuItem* item : KeptOptions()) {
        // The option's own handler decides (between games only); what it decided is kept.
        item->OnClick = [this, item, handler = std::move(item->OnClick)](nbx::Component& sender) {
            if (handler)
                handler(sender);
            App().GetSettings().SetValue(OptionKey(*item), item->Checked() ? "true" : "false");
        };
    }
}

void TNibbloxForm::LoadOptions() {
    for (nbx::MenuItem* item : KeptOptions()) {
        // Anything but the two words leaves the option as the window was designed.
        const std::optional<std::string> value = App().GetSettings().Value(OptionKey(*item));
        if (value == "true" || value == "false")
            item->SetChecked(*value == "true");
    }
}
