#pragma once
// The three keys that tie a chapter's pieces together, wherever they live:
// the subject of the main menu, the chapter a sub-menu button opens, and
// the quiz topic whose result the student file keeps. Code compares these
// values, never the bare numbers; a number appears only where the program
// shows or stores one (the file's field order, a subject's menu row).
namespace state {

// The five subjects in the order of the main menu's rows.
enum class Subject {
    None = 0, // no sub-menu opened yet
    Turning = 1, // "Draaien"
    Milling = 2, // "Frezen"
    DrillingReaming = 3, // "Boren en Ruimen"
    Threads = 4, // "Schroefdraad"
    Fits = 5, // "Passingen"
};

// The subject of main-menu row 1 to 5; None for any other number.
constexpr Subject subjectAt(int number)
{
    return number >= int(Subject::Turning) && number <= int(Subject::Fits) ? Subject(number) : Subject::None;
}
// Its main-menu row, 1 to 5 (0 for None).
constexpr int subjectNumber(Subject subject) { return int(subject); }

// The quiz topics. The values are the order of the lesson results in a
// pupil's record (fields 5 to 15 of the student file), so they never change.
enum class QuizTopic {
    None = 0, // no quiz running
    TurningTools = 1,
    CuttingSpeed = 2,
    VdnDiagram = 3,
    Milling = 4,
    Drilling = 5,
    Reaming = 6,
    Threads = 7,
    Fasteners = 8,
    TappingDieCutting = 9,
    FitConcepts = 10,
    IsoFits = 11,
};

// The place of a topic's result in the record, 1 to 11 (0 for None). The
// results views number their columns so, and tests count in it.
constexpr int topicNumber(QuizTopic topic) { return int(topic); }

// What a sub-menu button opens: a chapter that ends in its own quiz, or a
// table, picture page or demonstration that follows one; and the pupil's
// results table of the main menu. Each screen reads the one open from the
// session and draws its own pages for it. Nothing stores these values.
enum class ChapterId {
    None = 0, // nothing opened yet
    // Turning.
    TurningTools,
    SpecialTurningTools, // the picture page of special turning tools
    CuttingSpeedLesson,
    CuttingSpeedTable, // turning or milling, by the subject
    VdnLesson,
    VdnDiagram, // the diagram with its two lines, in four subjects
    // Milling.
    Milling,
    SpecialMillingCutters, // the picture page of special milling cutters
    ClimbMilling,
    // Drilling and reaming.
    Drilling,
    DrillingSpeedTable,
    Reaming,
    ReamingSpeedTable,
    ReamingDrillSizes, // the drill size before reaming
    TapDrillSizes, // the tap-drill table, in two subjects
    // Threads.
    Threads,
    Fasteners,
    TappingDieCutting,
    TappingSpeedTable,
    ThreadTables,
    // Fits.
    FitConcepts,
    IsoFits,
    PreferredFits,
    FitCalculator,
    IsoFitsTables, // the ISO table viewer
    // The main menu's results table.
    ResultsTable,
};

} // namespace state
