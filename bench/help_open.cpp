// Opens one help topic in a shown viewer and waits until its first screen is
// painted, or with "whole" until all of it is laid out:
//   help-open-bench links N | tables N [whole]
// a topic of N links, or of N tables of 300 rows and 12 columns. Timed from
// outside by scripts/paired-cpu.py: twice the links or tables should take
// twice the time, not four times.

#include "help_document.h"

#include <QApplication>
#include <QScrollBar>
#include <cstdio>
#include <cstdlib>

using namespace keyspell;

int main(int argc, char **argv)
{
    if (argc != 3 && argc != 4)
        return 2;
    const bool whole = argc == 4;
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    const QString kind = QString::fromLocal8Bit(argv[1]);
    const int count = std::atoi(argv[2]);
    QString markdown;
    if (kind == QLatin1String("links")) {
        markdown = QStringLiteral("[a link](topic:1) ").repeated(count);
    } else {
        const QString table = QStringLiteral(
                                  "| a | b | c | d | e | f | g | h | i | j | k | l |\n|-|-|-|-|-|-|-|-|-|-|-|-|\n") +
                              QStringLiteral("| 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9 | 10 | 11 | 12 |\n").repeated(299);
        for (int i = 0; i < count; ++i)
            markdown += table + QStringLiteral("\nBetween the tables.\n\n");
    }
    HelpBrowser browser;
    browser.resize(560, 620);
    browser.show();
    browser.showTopic(QStringLiteral("Topic"), markdown);
    QApplication::processEvents();
    if (whole) {
        browser.verticalScrollBar()->setValue(browser.verticalScrollBar()->maximum()); // laid out to its end
        QApplication::processEvents();
    }
    std::printf("%d\n", browser.document()->blockCount());
    return 0;
}
