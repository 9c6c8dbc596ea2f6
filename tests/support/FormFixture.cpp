/*
 * Gives a test its own temporary folder, an application whose executable path lies in that folder,
 * and a form built on that application. The form refers to the application, so it is destroyed
 * first, both on rebuilding and at the end. CreateForm has to run before RunUntilGameOver, which
 * reads the form while it fires the clock.
 */
#include "FormFixture.h"

#include <unistd.h>
#include <atomic>

namespace {
std::filesystem::path MakePrivateDir() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("nibblox-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // Clears what an earlier process with the same id may have left.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

FormFixture::FormFixture() : dir_(MakePrivateDir()) {
    app_ = std::make_unique<nbx::Application>(
        nbx::ApplicationServices{dialogs_, help_, clock_, clock_, (dir_ / "nibblox").string()});
    app_->Title = "Nibblox";
}

FormFixture::~FormFixture() {
    form_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

TNibbloxForm& FormFixture::CreateForm() {
    form_.reset();
    form_ = std::make_unique<TNibbloxForm>(*app_);
    return *form_;
}

int FormFixture::RunUntilGameOver(int maxTicks) {
    int ticks = 0;
    while (ticks < maxTicks && form_->GameRunning() && clock_.FireNext()) ++ticks;
    return ticks;
}

void FormFixture::Ticks(int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(clock_.FireNext());
}
