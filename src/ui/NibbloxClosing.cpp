// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the window, in the order it happens. Quit, the close button, a termination signal, a
// logout and the display going away all close the main window; the message loop then ends, and
// the program entry destroys the window, which runs FormDestroy below (when the display goes away
// the platform runs it on the way out of the process instead). Only after the window is gone does
// the entry let the statistics and the platform go.
#include "NibbloxUnit.h"

void TNibbloxForm::FormDestroy(nbx::Component& /*Sender*/) {
    // 1. A game still running ends here: the statistics hear of it, and its score enters the
    //    ranking under "????".
    if (State.Running)
        ReportGameEnd(game::GameEnd::Closed);
    RecordUnfinishedGame();
    // 2. The statistics write every finished game they still hold. They report their own
    //    failures, so the score file is saved whatever happens here.
    if (FlushStatistics)
        FlushStatistics();
    // 3. The score file. A failure escapes to the application's guard, which shows it.
    mnSaveIni.Click();
}
