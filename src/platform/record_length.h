#pragma once
// The length in bytes of one record of the student file: the one number the
// record file, its journal, the student record's fields and every copy of
// the program sharing a file must agree on. The file carries no version, so
// a copy with another length misreads every record after the first. The
// student record's fields must add up to it (state/student_record.h), so a
// change of the fields does not compile until this number is changed on
// purpose, together with a conversion of the existing files.
namespace platform {

inline constexpr int kRecordBytes = 225;

} // namespace platform
