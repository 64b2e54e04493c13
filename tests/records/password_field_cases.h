#pragma once
// The password fields that every reader of the field is tried on: the codes
// the login writes, the damaged ones a shared file may hold, and the fields
// that no copy of the program writes. The screens' test takes each through
// the login, the teacher's damage notice, "Code =" and the merge; the
// merge's test sets those whose pupil over there does not come beside a
// pupil of his names.
#include <QByteArray>

#include <optional>
#include <vector>

namespace password_field_cases {

enum class Code { None, Known, Damaged };

struct Row {
    const char* what;
    QByteArray field; // the field's bytes, filled up with blanks
    Code code;
    // Whether a pupil over there with the field comes: not where it is
    // damaged, nor where no copy of the program writes it so.
    std::optional<bool> comes = {};
};

inline bool pupilThereComes(const Row& row) { return row.comes.value_or(row.code != Code::Damaged); }

inline std::vector<Row> rows()
{
    return {
        {"blank", "", Code::None},
        {"a code", "#JA", Code::Known},
        {"an empty code", "#", Code::Known},
        {"a sharp s, which the login stores as it is",
            "#STRA\xDF"
            "E",
            Code::Known},
        {"a micro sign, whose capital the file cannot hold", "#\xB5M", Code::Known},
        {"NUL bytes after a code", QByteArray("#JA").leftJustified(10, '\0'), Code::Damaged},
        {"NUL bytes only", QByteArray(10, '\0'), Code::Damaged},
        {"control bytes", "#\x01\x02\x1B", Code::Damaged},
        {"Enter, which the box never takes into a code", "#\r", Code::Damaged},
        {"a small letter", "#Ja", Code::Damaged},
        {"a small y with diaeresis, which the login stores as a capital", "#\xFF", Code::Damaged},
        {"DEL", "#J\x7F", Code::Damaged},
        {"a soft hyphen",
            "#J\xAD"
            "A",
            Code::Damaged},
        // Without the mark no code is set yet; the code is what follows it.
        {"no mark", "JA", Code::None, false},
        {"a blank before the mark", " #JA", Code::Known, false},
        {"control bytes without the mark", "\x01\x02", Code::Damaged},
    };
}

} // namespace password_field_cases
