/*
 * Holds the explanations shown when the ISO fits quiz is reviewed, one entry per question, and
 * hands them out through isoFits(). Each question() call takes the blocks for answers a, b and c
 * in that order. right() marks the correct block, and wrong() carries the hint for a mistaken
 * choice. Every string argument is one printed line. The table is a constexpr value, so the
 * accessor only returns a reference to it.
 */
#include "content/explanations/explanation_tables.h"

// The ISO fits quiz. Questions 7 to 10 were answered from the ISO fits table;
// the review shows them without it and reprints the bank's question. The
// limits are worked out as nominal size, sign, deviation in millimetres and
// the limit that follows.

namespace content::explanations {

namespace {

// There are ten questions, each with exactly one right() block. Where limits are worked out, the
// table's micrometre deviations are divided by 1000 and applied to the nominal size. For question
// 7, 25 - 0,011 gives 24,989 mm and 25 - 0,024 gives 24,976 mm. Question 10's third hint relies on
// a size equal to a row's upper bound belonging to that row, so 120 reads from 100 - 120.
// findRange in iso286.cpp does the same by picking the first bound not below the size. The closing
// Reprint::IsoFitsBank and 7 go with the header's note on questions 7 to 10.
constexpr TopicExplanations kTable {
    {{
        question(wrong(u"De letter h is wel de kenletter, maar", u"er wordt gevraagd wat deze aangeeft."),
            wrong(u"De grootte van het tolerantieveld wordt", u"aangegeven door het kwaliteitscijfer 7."),
            right(u"De letter geeft de plaats van het", u"tolerantieveld aan en bepaalt zo de",
                u"soort passing (los, overgang of vast).")),
        question(right(u"15 is de nominale maat van deze asmaat.", u"Het is de 15 voor de kleine letter p."),
            wrong(u"Deze letter P is de aanduiding voor een", u"gatmaat. Er werd een asmaat gevraagd."),
            wrong(u"De 15 achter de p is het kwaliteitscijfer.", u"Die bepaalt de grootte van de tolerantie.")),
        question(wrong(u"De nominale maat in deze aanduiding", u"is 45."),
            right(u"Het cijfer 7 is het kwaliteitscijfer. Dat", u"bepaalt de grootte van het tolerantieveld."),
            wrong(u"De plaats van het tolerantieveld wordt", u"door de kenletter bepaald. (hier de g).")),
        question(wrong(u"Het kwaliteitscijfer 7 heeft een kleinere", u"tolerantie en is daarom duurder."),
            wrong(u"Het kwaliteitscijfer is wel 8, maar een gat", u"bewerken kost meer tijd dan een as."),
            right(u"Een as is bij even grote tolerantie", u"eenvoudiger te bewerken dan een GAT.")),
        question(wrong(u"Dit is een combinatie van een gat en as.", u"Het gat is 15H7 en de as is 15g6."),
            right(u"In 15H7 is de kenletter een hoofdletter.", u"Dit is dus de aanduiding voor een gat."),
            wrong(u"In 15g6 is de kenletter een kleine letter.", u"Dus is het een as.")),
        question(right(u"De letters p tot en met z geven vaste", u"passingen. Dus r6 is goed."),
            wrong(u"De letters j tot en met n geven", u"overgangspassingen. n6 is dus fout."),
            wrong(u"De letters a tot en met h geven losse", u"passingen. Dit is dus een losse passing.")),
        question(right(u"25 - 0,011 = 24,989 mm.", u"25 - 0,024 = 24,976 mm."),
            wrong(u"Goed in de tabel gekeken.", u"Deel de getallen nog door 1000 en", u"bereken de grensmaten."),
            wrong(u"Dit zijn de afwijkingen in mm. Trek ze", u"nog van 25 af: 24,989 en 24,976 mm.")),
        question(wrong(u"Dit zijn de maten voor een as (30h6).", u"Of heb je een + voor een - aangezien?"),
            right(u"30 + 0,021 = 30,021 mm.", u"30 + 0,000 = 30,000 mm."),
            wrong(u"Je hebt gekeken bij nominale maten van", u"30 tot en met 50 i.p.v. 18 tot en met 30.")),
        question(wrong(u"Alleen de getallen uit de ISO-tabel zijn", u"duizendsten van een mm. 0,02 is al in mm."),
            wrong(u"De grootste grensmaat is goed, maar de", u"kleinste klopt niet. 25 - 0,02 = 24,98."),
            right(u"25 + 0,02 = 25,02 mm.", u"25 - 0,02 = 24,98 mm.")),
        question(wrong(u"De grootste grensmaat is goed, maar de", u"kleinste klopt niet. 120 - 0,006 = 119,994."),
            right(u"120 + 0,016 = 120,016 mm.", u"120 - 0,006 = 119,994 mm."),
            wrong(u"Je keek bij 120 - 140. 120 hoort bij", u"de rij 100 - 120.")),
    }},
    Reprint::IsoFitsBank, 7};

} // namespace

// The reference points at a namespace-scope constant, so it stays valid for the whole program.
const TopicExplanations& isoFits() { return kTable; }

} // namespace content::explanations
