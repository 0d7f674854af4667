/*
 * Shows the acknowledgements in a small window of its own, blocking the main window meanwhile. The
 * text is one translated string with a light layout of its own: leading tabs for depth, "- " and
 * "=> " as marks. The constructor builds the controls and has fillCredits() turn each line into a
 * paragraph of the text box. The button and the Enter and Escape keys all end in BtnFermerClick().
 */
#include "ui/windows/TCredits.h"

#include "ui/binding/Editor.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace orvelink {
namespace {

QString acknowledgements()
{
    // fillCredits() reads the line breaks, the leading tabs and the "- " and "=> " marks, so a
    // translation has to keep them for the layout to hold.
    return TCredits::tr("- Le dresseur anonyme qui a percé le secret de Barpau\n"
                        "\t=> pour la formule des cases de la Route 119 et ses codes de triche.\n"
                        "\n"
                        "- Les chercheurs de la communauté des fans\n"
                        "\t=> pour leurs documents sur Spinda et la Puissance Cachée.\n"
                        "\n"
                        "- Nos deux testeurs des premières versions\n"
                        "\t=> pour leur patience et leurs rapports de bugs.\n"
                        "\n"
                        "- Les sociétés qui ont développé les jeux Pokémon\n"
                        "\t=> et le créateur de la série, sans qui il n'y aurait rien à éditer\u00A0!\n"
                        "\n"
                        "- Les visiteurs du site d'Orvelink\n"
                        "\t=> et les membres de son salon de discussion, pour leurs idées.\n"
                        "\n"
                        "- Et vous, qui utilisez cet éditeur\u00A0!\n"
                        "\t=> Merci de votre confiance.\n"
                        "\n"
                        "\t\t\tL'équipe Orvelink") +
           // The home page, when the build has one.
           (QStringLiteral(ORVELINK_HOMEPAGE).isEmpty() ? QString() : QStringLiteral("\n\t\t\t" ORVELINK_HOMEPAGE));
}

} // namespace

// Qt::Window makes this a top-level window although it has a parent; the main window still owns it
// and deletes it with its other children.
TCredits::TCredits(Editor &editor, QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::WindowStaysOnTopHint),
      m_editor(editor)
{
    setObjectName(QStringLiteral("TCredits"));
    setWindowTitle(tr("Ceux sans qui cet éditeur ne serait pas..."));
    // The main window waits while the credits show.
    setWindowModality(Qt::WindowModal);
    // Set before the controls are made and filled: CreditsIntro derives its bold font from this
    // one, and fillCredits() measures with the font CreditsText inherits.
    QFont smallFont = font();
    smallFont.setPointSizeF(8.0);
    setFont(smallFont);

    CreditsIntro = new QLabel(tr("Je tiens à remercier tout particulièrement\u00A0:"), this);
    CreditsIntro->setObjectName(QStringLiteral("CreditsIntro"));
    QFont bold = CreditsIntro->font();
    bold.setPixelSize(13);
    bold.setBold(true);
    CreditsIntro->setFont(bold);

    // Read only, no focus and no keyboard selection: the text never shows a caret.
    CreditsText = new QTextEdit(this);
    CreditsText->setObjectName(QStringLiteral("CreditsText"));
    CreditsText->setReadOnly(true);
    CreditsText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    CreditsText->setFocusPolicy(Qt::NoFocus);
    CreditsText->setFrameShape(QFrame::NoFrame);
    CreditsText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A text box paints its background with Base; giving that role the button colour makes the
    // text look like part of the window rather than an input field.
    QPalette face = CreditsText->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    CreditsText->setPalette(face);
    fillCredits();

    BtnFermer = new QPushButton(tr("&Fermer"), this);
    BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    BtnFermer->setDefault(true);
    connect(BtnFermer, &QPushButton::clicked, this, &TCredits::BtnFermerClick);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->addWidget(CreditsIntro, 0, Qt::AlignHCenter);
    layout->addWidget(CreditsText, 1);
    layout->addWidget(BtnFermer, 0, Qt::AlignHCenter);

    // The size comes first because rect() is used to centre the window. At 417 x 242 its centre is
    // (208, 120), so on an available area of 1920 x 1040 at the origin, whose centre is (959,
    // 519), the window moves to (751, 399).
    resize(417, 242);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// The margins are worked out in pixels from the current font, so a later change of font needs
// another call. The document is cleared first, which lets it be called again.
void TCredits::fillCredits()
{
    // Leading tabs and the "- " and "=> " marks become block margins with a hanging indent, so a
    // line that wraps goes on under its own text rather than at the left edge.
    const QFontMetricsF metrics(CreditsText->font());
    const qreal tab = 8 * metrics.horizontalAdvance(QLatin1Char(' '));
    QTextDocument *document = CreditsText->document();
    document->clear();
    QTextCursor cursor(document);
    bool first = true;
    for (const QString &line : acknowledgements().split(QLatin1Char('\n'))) {
        qsizetype tabs = 0;
        while (tabs < line.size() && line.at(tabs) == QLatin1Char('\t'))
            ++tabs;
        const QString text = line.mid(tabs);
        qreal mark = 0;
        for (const QString &prefix : {QStringLiteral("- "), QStringLiteral("=> ")})
            if (text.startsWith(prefix))
                mark = metrics.horizontalAdvance(prefix);
        QTextBlockFormat format;
        // The margin places the wrapped lines and the negative indent pulls the first one back by
        // the mark's width. With a tab of 24 pixels and a "=> " of 15, a line with one tab has
        // margin 39 and indent -15: its mark starts at 24, its text and any wrapped line at 39.
        format.setLeftMargin(qreal(tabs) * tab + mark);
        format.setTextIndent(-mark);
        // A cleared document already holds one empty block. The first line takes it over;
        // inserting a block there would leave a blank line on top.
        if (first)
            cursor.setBlockFormat(format);
        else
            cursor.insertBlock(format);
        cursor.insertText(text);
        first = false;
    }
    // The box's own cursor may have been carried along by the insertions; back at the start, it
    // keeps the first line in view.
    CreditsText->moveCursor(QTextCursor::Start);
}

void TCredits::BtnFermerClick()
{
    close();
}

// A plain QWidget lacks the Enter and Escape handling of a QDialog, so both are handled here;
// other keys go on to the base class.
void TCredits::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        BtnFermerClick();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace orvelink
