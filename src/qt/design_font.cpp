#include "qt/design_font.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace vrex::qt {

namespace {

// The forms were laid out for this face and size; where it is missing, the
// nearest metric match keeps the captions inside their controls.
constexpr std::string_view DesignFontName = "MS Sans Serif";
constexpr double DesignFontSize = 8.25;

// A family as the font system lists it, without the " [foundry]" it adds
// when more than one foundry makes a face of that name.
QString bareFamily(const QString& listed)
{
    const qsizetype bracket = listed.indexOf(QStringLiteral(" ["));
    return bracket >= 0 && listed.endsWith(QLatin1Char(']')) ? listed.left(bracket) : listed;
}

// Of the designed face and its metric look-alikes, those installed, in that
// order, outlines only (Windows' own "MS Sans Serif" is a bitmap face made
// for a few sizes and poor at any other scale; its outline twin "Microsoft
// Sans Serif" has the same widths), each asked for as the font system lists
// it (with its foundry, where it names one). A face that is missing sends the font system through its
// fallbacks again for every size and weight asked for; with none installed,
// the platform's sans serif serves.
QStringList installedFamilies(std::string_view family)
{
    static QHash<QString, QStringList> resolved;
    const QString name = QString::fromUtf8(family.data(), qsizetype(family.size()));
    auto it = resolved.constFind(name);
    if (it == resolved.constEnd()) {
        const QStringList installed = QFontDatabase::families();
        QStringList found;
        for (const QString& candidate : {name, QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                                         QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans")})
            for (const QString& listed : installed)
                if (bareFamily(listed).compare(candidate, Qt::CaseInsensitive) == 0 && !found.contains(listed) &&
                    QFontDatabase::isSmoothlyScalable(listed))
                    found << listed;
        it = resolved.insert(name, found);
    }
    return *it;
}

} // namespace

QFont designFont(std::string_view family, double size, bool bold)
{
    QFont font;
    if (const QStringList families = installedFamilies(family); !families.isEmpty())
        font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(size);
    font.setBold(bold);
    return font;
}

QFont designWindowFont() { return designFont(DesignFontName, DesignFontSize, false); }

} // namespace vrex::qt
