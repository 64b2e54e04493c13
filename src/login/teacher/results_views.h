#pragma once
// The teacher's results views on the login screen: results per pupil and
// per class, the redo of a lesson and the printout.
#include "login/changed_meanwhile.h"
#include "records/class_slots.h"
#include "records/listed_row.h"
#include "state/student_record.h"

#include <optional>

namespace login {

class LoginScreen;

class ResultsViews {
public:
    explicit ResultsViews(LoginScreen& screen)
        : screen_(screen)
    {
    }

    // The class shown, and in the pupil's grid the pupil.
    const records::ListedPupil& shown() const { return shown_; }

    void startPupilResults();
    void startClassResults();
    void resultsListChoice();
    void stepPupil(int step);
    void pupilListButton();
    void resultsMouseDown(double x, double y);
    void redrawResults();
    void leaveResults();
    void PrintClassResults();

private:
    void showChosenClassGrid();
    void showPupilList();
    void showChosenPupil();
    void showChosenClassOverview();
    void RedoLesson(double x, double y);
    void showPupilHere(const std::optional<records::PupilAsRead>& at);
    bool showsAlready(const std::optional<records::PupilAsRead>& at) const;
    state::StudentRecord shownRecord() const;
    std::optional<records::PupilAsRead> shownIn(const records::ClassPupils& pupils) const;
    void markShownPupil();
    std::optional<records::ClassPupils> readChosenClass();
    std::optional<records::ClassPupils> readShownClass();
    void listPupils(records::ClassPupils pupils);
    void showOverviewAnew(records::ClassPupils pupils);
    void pupilChangedMeanwhile(Meanwhile what);
    void classGone();
    void showClassesNow();

    LoginScreen& screen_;
    records::ListedPupil shown_;
    // The class as last read, with the slot of each row: repaints draw the
    // overview without reading, and the name under a pupil's grid is told
    // apart from the class's other names.
    records::ClassPupils overview_;
    records::ClassPupils listed_; // the pupil list's pupils, with their slots
};

} // namespace login
