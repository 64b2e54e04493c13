#include "student_data.h"

#include "records/record_codec.h"
#include "state/student_record.h"

#include <QDir>
#include <QFile>

namespace bench {

QByteArray fullStudentFile(int seed)
{
    QByteArray bytes;
    for (int c = 1; c <= kFullClasses; ++c) {
        const QString className = QStringLiteral("#K%1").arg(c, 2, 10, QLatin1Char('0'));
        for (int p = 1; p <= kFullPupils; ++p) {
            state::StudentRecord r = records::freeSlotRecord();
            r.setClassName(className);
            r.setFirstName(QStringLiteral("Leerling%1").arg(p));
            r.setLastName(QStringLiteral("Klas%1").arg(c));
            r.setPassword(QStringLiteral("#geheim"));
            for (int t = 1; t <= state::StudentRecord::kLessonCount; ++t)
                r.setLessonResult(t, QStringLiteral("ABCabcABCa %1").arg(1 + (p + t + seed) % 10));
            bytes += records::encodeRecord(r);
        }
    }
    return bytes;
}

QString studentFilePath(const QString& dataFolder) { return QDir(dataFolder).filePath(QStringLiteral("mechdata.dat")); }

bool writeStudentFile(const QString& dataFolder, const QByteArray& bytes)
{
    QFile f(studentFilePath(dataFolder));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace bench
