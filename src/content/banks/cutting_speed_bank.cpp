#include "content/banks/banks.h"

// The cutting-speed quiz. Questions 6 to 10 are answered from the cutting-speed
// table; their page prints its own text beside the table, and the lines here
// are what the teacher's question detail shows. Leading blanks in answers line
// the numbers up on the buttons.

namespace content::banks {

namespace {

constexpr QuestionBank kBank {
    {{
        // 1
        {{u"Welke treksterkte heeft", u"Fe 690 minstens?"}, u"360 N/mm².", u"690 N/mm².", u"1380 N/mm²."},
        // 2
        {{u"Ligt de snijsnelheid van staal", u"van 640 N/mm² hoger of lager", u"dan bij S235?"}, u"Hoger.", u"Lager.",
            u"Even hoog."},
        // 3
        {{u"Voordraaien betekent:"}, u"Weinig materiaal, glad oppervlak.", u"Veel materiaal, ruw oppervlak.",
            u"Nauwkeurig op maat afwerken."},
        // 4
        {{u"S235 is"}, u"Zuiver ijzer.", u"Chroomstaal.", u"Ongelegeerd staal."},
        // 5
        {{u"Hoe weet je van welk materiaal", u"je werkstuk gemaakt moet worden?"}, u"Dat staat op het materiaal.",
            u"Aan de kleur van het materiaal.", u"Uit de stuklijst van de tekening."},
        // 6
        {{u"Bepaal met behulp van de tabel de snijsnelheid.", u"- Brons  - Hardmetalen beitel  - Voordraaien."},
            u"60 m/min.", u"175 m/min.", u"300 m/min."},
        // 7
        {{u"Bepaal met behulp van de tabel de snijsnelheid.", u"- Staal 680 N/mm²  - Snelstalen beitel  - Nadraaien."},
            u"25 m/min.", u"35 m/min.", u"40 m/min."},
        // 8
        {{u"Bepaal met behulp van de tabel de snijsnelheid.", u"- Gietstaal 600 N/mm²  - Hardmetaal  - Voordraaien."},
            u" 40 m/min.", u" 70 m/min.", u"105 m/min."},
        // 9
        {{u"Bepaal met behulp van de tabel de snijsnelheid.", u"- Aluminium  - Hardmetalen beitel  - Voordraaien."},
            u" 300 m/min.", u"1000 m/min.", u"1400 m/min."},
        // 10
        {{u"Bepaal met behulp van de tabel de snijsnelheid.", u"- S235  - Snelstalen beitel  - Voordraaien."},
            u" 30 m/min.", u" 90 m/min.", u"125 m/min."},
    }},
    u"BBBCCBBABA",
};

} // namespace

const QuestionBank& cuttingSpeedBank() { return kBank; }

} // namespace content::banks
