// A spin edit takes ASCII digits only, and where its range is what the game can hold, a value
// beyond it is refused: the error box shows, the text goes back to what it was and nothing of
// the refused text reaches the work file.
#include "support/StateOffsets.h"
#include "support/UiHarness.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>

using namespace orvelink;

namespace {

constexpr qint64 kMoney = offsets::kMoney;         // 3 bytes
constexpr qint64 kTrainerId = offsets::kTrainerId; // 2 bytes
// A row is a two-byte item number followed by a two-byte quantity, hence the + 2 in the quantity
// checks.
constexpr qint64 kNormalRow1 = offsets::kItemsRow1;
constexpr qint64 kPcRow1 = offsets::kPcRow1;

// The range as a French reader writes numbers: 999 999, grouped by a narrow no-break space.
QString invalid(const QString &text, const QString &maximum)
{
    return QStringLiteral("'%1' n'est pas une valeur entière correcte\nValeurs acceptées\u00A0: de 0 à %2.")
        .arg(text, maximum);
}
const QString k999999 = QStringLiteral("999\u202F999");
const QString k65535 = QStringLiteral("65\u202F535");

} // namespace

class SpinEditUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // As the editor runs in French.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    }
    void typedText_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("page");      // bag page to show first, -1 for none
        QTest::addColumn<QString>("typed"); // typed key by key, or pasted whole when it starts with "paste:"
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<QByteArray>("stored");
        const QByteArray money500 = StateFixture::byteList({0xF4, 0x01, 0x00});
        QTest::newRow("full-width digit") << "PersoArgentEdit" << -1 << QStringLiteral("３")
                                          << invalid(QStringLiteral("３"), k999999) << "500" << kMoney << money500;
        QTest::newRow("Arabic-Indic digit") << "PersoArgentEdit" << -1 << QStringLiteral("٣")
                                            << invalid(QStringLiteral("٣"), k999999) << "500" << kMoney << money500;
        QTest::newRow("letter") << "PersoIDEdit" << -1 << "x" << invalid(QStringLiteral("x"), k65535) << "12345"
                                << kTrainerId << StateFixture::byteList({0x39, 0x30});
        QTest::newRow("pasted digits with a full-width one")
            << "PersoIDEdit" << -1 << QStringLiteral("paste:1２3") << invalid(QStringLiteral("1２3"), k65535) << "12345"
            << kTrainerId << StateFixture::byteList({0x39, 0x30});
        // Typed key by key, every number on the way is stored: the refused one is not.
        QTest::newRow("money beyond 999999")
            << "PersoArgentEdit" << -1 << "1000000" << invalid(QStringLiteral("1000000"), k999999) << "100000" << kMoney
            << StateFixture::byteList({0xA0, 0x86, 0x01});
        QTest::newRow("money at 999999") << "PersoArgentEdit" << -1 << "999999" << QString() << "999999" << kMoney
                                         << StateFixture::byteList({0x3F, 0x42, 0x0F});
        QTest::newRow("pocket quantity beyond 99")
            << "ItemsNum01" << 0 << "100" << invalid(QStringLiteral("100"), QStringLiteral("99")) << "10"
            << kNormalRow1 + 2 << StateFixture::byteList({0x0A, 0x00});
        QTest::newRow("pocket quantity at 99") << "ItemsNum01" << 0 << "99" << QString() << "99" << kNormalRow1 + 2
                                               << StateFixture::byteList({0x63, 0x00});
        QTest::newRow("PC quantity beyond 999")
            << "ItemsNum01" << 7 << "1000" << invalid(QStringLiteral("1000"), QStringLiteral("999")) << "100"
            << kPcRow1 + 2 << StateFixture::byteList({0x64, 0x00});
        QTest::newRow("PC quantity at 999")
            << "ItemsNum01" << 7 << "999" << QString() << "999" << kPcRow1 + 2 << StateFixture::byteList({0xE7, 0x03});
    }
    void typedText()
    {
        QFETCH(QString, control);
        QFETCH(int, page);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QFETCH(qint64, offset);
        QFETCH(QByteArray, stored);
        UiHarness ui;
        StateFixture fixture;
        fixture.putNumber(kMoney, 3, 500).putNumber(kTrainerId, 2, 12345);
        fixture.putNumber(kNormalRow1, 2, 13).putNumber(kNormalRow1 + 2, 2, 5); // Potion x 5
        fixture.putNumber(kPcRow1, 2, 13).putNumber(kPcRow1 + 2, 2, 5);
        ui.open(fixture);
        if (page >= 0) {
            auto *pages = ui.control<QComboBox>(QStringLiteral("ItemsMenuEdit"));
            pages->setCurrentIndex(page);
            Q_EMIT pages->activated(page);
        }
        auto *spin = ui.control<QSpinBox>(control);
        if (typed.startsWith(QLatin1String("paste:"))) {
            auto *edit = spin->findChild<QLineEdit *>();
            edit->selectAll();
            edit->insert(typed.mid(6));
        } else {
            typeInto(spin, typed);
        }

        if (message.isEmpty()) {
            QVERIFY2(ui.dialogs->messages.isEmpty(), qPrintable(ui.dialogs->lastText()));
        } else {
            QCOMPARE(ui.dialogs->messages.size(), 1);
            QCOMPARE(ui.dialogs->messages.first().kind, Dialogs::Kind::Error);
            QCOMPARE(ui.dialogs->lastText(), message);
        }
        QCOMPARE(spin->text(), shown);
        QCOMPARE(ui.stateBytes().mid(offset, stored.size()), stored);
    }
};

QTEST_MAIN(SpinEditUiTest)
#include "SpinEditUiTest.moc"
