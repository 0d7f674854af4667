#include "ui/binding/Editor.h"

#include "core/data/Vocabulary.h"

#include <QStringListModel>

namespace orvelink {

SharedLists SharedLists::build(QObject *owner)
{
    return {new QStringListModel(vocab::speciesList(), owner), new QStringListModel(vocab::pokedexList(), owner),
            new QStringListModel(vocab::itemListSorted(), owner), new QStringListModel(vocab::moveListSorted(), owner)};
}

} // namespace orvelink
