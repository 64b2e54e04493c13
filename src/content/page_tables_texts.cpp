/*
 * Turns the pointing exercise's thirteen messages into printed texts, each set in the message box.
 */
#include "content/page_tables_texts.h"

namespace content::texts {

std::vector<ui::PrintedText> pointingTexts()
{
    std::vector<ui::PrintedText> all;
    // The vector keeps the order of this list.
    for (QStringView t : {kPointInTable, kPointedRight, kLookAtM6, kLookAtM42, kLookAtM16, kLookAtM5, kLookAtM30,
             kColumnDesignation, kColumnPitch, kColumnOuter, kColumnBoltCore, kColumnNutCore, kColumnFlank})
        all.push_back({t.toString(), ui::kMessageBox});
    return all;
}

} // namespace content::texts
