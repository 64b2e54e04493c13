#include "ui/glyph_outline.h"
#include "ui/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <QFile>

#include <cmath>
#include <map>
#include <vector>

namespace ui {

struct GlyphOutlines::Face {
    FT_Face face = nullptr;
    // The file's header table: two versions of a file differ in it (its
    // checksum and dates), so the toolkit's font is known to be drawn
    // from this very file.
    QByteArray head;
};

namespace {

FT_Library library()
{
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        return FT_Init_FreeType(&l) == 0 ? l : nullptr;
    }();
    return lib;
}

QByteArray headTable(FT_Face face)
{
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, TTAG_head, 0, nullptr, &length) != 0 || length == 0)
        return {};
    QByteArray bytes(qsizetype(length), '\0');
    if (FT_Load_Sfnt_Table(face, TTAG_head, 0, reinterpret_cast<FT_Byte*>(bytes.data()), &length) != 0)
        return {};
    return bytes;
}

// The faces open now, one per font file, and the outlines alive that read
// from them.
std::map<const FontFace*, GlyphOutlines::Face>& openFaces()
{
    static std::map<const FontFace*, GlyphOutlines::Face> faces;
    return faces;
}

int& outlinesAlive()
{
    static int alive = 0;
    return alive;
}

// The face of the program's font file `face`, opened when first asked for
// and set to its design size, as the toolkit sets it to read an outline;
// null where the file cannot be read.
GlyphOutlines::Face* fileFace(const FontFace& face)
{
    auto [it, fresh] = openFaces().try_emplace(&face);
    if (fresh && library()) {
        FT_Face f = nullptr;
        const QByteArray path = QFile::encodeName(Fonts::filePath(face));
        if (FT_New_Face(library(), path.constData(), 0, &f) == 0) {
            if (FT_IS_SCALABLE(f) && FT_IS_SFNT(f)
                && FT_Set_Char_Size(f, FT_F26Dot6(f->units_per_EM) << 6, FT_F26Dot6(f->units_per_EM) << 6, 0, 0)
                    == 0) {
                it->second.face = f;
                it->second.head = headTable(f);
            } else
                FT_Done_Face(f);
        }
    }
    return it->second.face && !it->second.head.isEmpty() ? &it->second : nullptr;
}

} // namespace

GlyphOutlines::GlyphOutlines(const QRawFont& font)
    : font_(font)
{
    ++outlinesAlive();
    const bool bold = font.weight() >= QFont::DemiBold;
    const bool italic = font.style() != QFont::StyleNormal;
    for (const FontFace& f : Fonts::faces()) {
        if (f.bold != bold || f.italic != italic || Fonts::family(QString::fromLatin1(f.name)) != font.familyName())
            continue;
        Face* own = fileFace(f);
        if (!own || font.fontTable("head") != own->head)
            return;
        // The toolkit's scale of the font's size: its pixel size in 26.6,
        // per unit of the design size, as a 16.16 factor.
        const FT_Long size = std::lround(font.pixelSize() * 64);
        face_ = own;
        file_ = f.file;
        xScale_ = FT_MulDiv(size, 1 << 10, own->face->units_per_EM);
        yScale_ = xScale_;
        return;
    }
}

GlyphOutlines::~GlyphOutlines() { --outlinesAlive(); }

bool GlyphOutlines::closeFaces()
{
    if (outlinesAlive() > 0)
        return false;
    for (auto& [file, face] : openFaces())
        if (face.face)
            FT_Done_Face(face.face);
    openFaces().clear();
    return true;
}

QString GlyphOutlines::sizeName() const
{
    if (!face_)
        return {};
    return QString::fromLatin1(file_).section(u'.', 0, 0) + u'-' + QString::number(xScale_);
}

QByteArray GlyphOutlines::identity() const
{
    if (!face_)
        return {};
    FT_Int major = 0;
    FT_Int minor = 0;
    FT_Int patch = 0;
    FT_Library_Version(library(), &major, &minor, &patch);
    return QByteArrayLiteral("freetype ") + QByteArray::number(major) + '.' + QByteArray::number(minor) + '.'
        + QByteArray::number(patch) + " scale " + QByteArray::number(qlonglong(xScale_)) + " head " + face_->head.toHex();
}

QPainterPath GlyphOutlines::operator()(quint32 glyph) const
{
    if (!face_)
        return font_.pathForGlyph(glyph);
    QPainterPath path;
    FT_Face face = face_->face;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return path;
    const FT_Outline& outline = face->glyph->outline;
    // The points scaled to the font's size, in pixels, y downwards.
    std::vector<QPointF> points(size_t(outline.n_points));
    for (int k = 0; k < outline.n_points; ++k)
        points[size_t(k)] = QPointF(FT_MulFix(outline.points[k].x, xScale_) * (1 / 64.),
            -FT_MulFix(outline.points[k].y, yScale_) * (1 / 64.));
    auto onCurve = [&](int k) { return (outline.tags[k] & 1) != 0; };
    // A quadratic piece from c[0] over c[1] to `to`, as a cubic one.
    auto quadTo = [&](QPointF (&c)[4], QPointF to) {
        c[3] = to;
        c[2] = (2 * c[1] + c[3]) / 3;
        c[1] = (2 * c[1] + c[0]) / 3;
    };
    int i = 0;
    for (int j = 0; j < outline.n_contours; ++j) {
        const int last = outline.contours[j];
        QPointF start = points[size_t(i)];
        if (!onCurve(i)) {
            // A contour that starts off the curve starts where its last
            // point meets its first, the first serving as a control point.
            start = onCurve(last) ? points[size_t(last)] : (points[size_t(last)] + start) / 2.0;
            --i;
        }
        path.moveTo(start);
        QPointF c[4];
        c[0] = start;
        int n = 1;
        while (i < last) {
            ++i;
            c[n++] = points[size_t(i)];
            const int kind = outline.tags[i] & 3;
            if (kind == 2) { // a cubic control point
                if (n < 4)
                    continue;
                c[3] = (c[3] + c[2]) / 2;
                --i;
            } else if (kind == 0) { // a quadratic control point
                if (n < 3)
                    continue;
                quadTo(c, (c[1] + c[2]) / 2);
                --i;
            } else if (n == 2) { // on the curve, after one
                path.lineTo(c[1]);
                c[0] = c[1];
                n = 1;
                continue;
            } else if (n == 3)
                quadTo(c, c[2]);
            path.cubicTo(c[1], c[2], c[3]);
            c[0] = c[3];
            n = 1;
        }
        if (n == 1)
            path.closeSubpath();
        else {
            if (n == 2)
                quadTo(c, start);
            else
                c[3] = start;
            path.cubicTo(c[1], c[2], c[3]);
        }
        ++i;
    }
    return path;
}

} // namespace ui
