// Read by lupdate only, never compiled: the translation check's own test.
#include <QCoreApplication>

class Sample {
    Q_DECLARE_TR_FUNCTIONS(Sample)
public:
    void texts()
    {
        tr("A text with its translation");
        tr("A text nobody translated");
        tr("A text with an empty translation");
    }
};
