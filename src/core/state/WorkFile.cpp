#include "core/state/WorkFile.h"

#include <QFile>

namespace orvelink {

void WorkFile::remove() const
{
    QFile::remove(m_path);
    QFile::remove(partPath());
}

} // namespace orvelink
