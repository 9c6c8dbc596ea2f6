// SPDX-License-Identifier: GPL-3.0-or-later
#include "Catalogues.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>

// Reads a translation catalogue in one forward pass over its XML: each message element opens a new
// entry, and the source, translation and numerusform elements that follow fill the latest one.
std::vector<CatalogueText> ReadCatalogue(const QString& code) {
    QFile file(kSourceFolder + "translations/nibblox_" + code + ".ts");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << code.toStdString();
    std::vector<CatalogueText> texts;
    QXmlStreamReader xml(&file);
    bool numerus = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"message") {
            texts.emplace_back();
            numerus = xml.attributes().value("numerus") == u"yes";
        } else if (xml.name() == u"source" && !texts.empty()) {
            texts.back().source = xml.readElementText();
        } else if (xml.name() == u"translation" && !texts.empty()) {
            // The attribute is taken first, because reading the text moves on to the end tag. With
            // a count, the forms are child elements, which readElementText() reports as an error,
            // so the branch below collects them.
            texts.back().type = xml.attributes().value("type").toString();
            if (!numerus)
                texts.back().forms << xml.readElementText();
        } else if (xml.name() == u"numerusform" && !texts.empty()) {
            texts.back().forms << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}
