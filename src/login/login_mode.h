#pragma once
// What the login screen is doing. One screen serves, one mode after the
// other, as the start picture, the pupil's login, the self-registration and
// the teacher module; the numbers are the ones the screen has always used.
namespace login {

enum class LoginMode {
    StartPicture = 0,
    NewClass = 1,
    DeleteClass = 2,
    ManageClass = 3,
    StudentResults = 4,
    TeacherMenu = 5,
    ClassStudents = 6,
    ResultsPickClass = 7,
    EnterStudents = 8,
    PickClass = 9,
    PickName = 10,
    StudentPassword = 11,
    TeacherCode = 12,
    StudentList = 13,
    OverviewPickClass = 14,
    ClassOverview = 15,
    RegisterClass = 21,
    RegisterName = 22,
};

} // namespace login
