// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The source tree, where the catalogues and the help editions are.
inline const QString kSourceFolder = QStringLiteral(NIBBLOX_TEST_DATA_DIR "/../../");

// One text of a catalogue (.ts): its source, the type of its translation ("unfinished"...) and
// the translation, one form per count for a text with a count.
struct CatalogueText {
    QString source;
    QString type;
    QStringList forms;
};

// The texts of translations/nibblox_<code>.ts; a catalogue that cannot be read fails the test.
std::vector<CatalogueText> ReadCatalogue(const QString& code);
