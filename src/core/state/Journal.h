#pragma once

#include <QByteArray>
#include <QString>

namespace orvelink::journal {

// The recovery journal: what the work file holds while a state has unsaved edits. It names the
// state file and keeps the game's memory as edited (internal and work RAM, everything the game
// keeps), with the cartridge header it belongs to, under a checksum: written whole shortly after
// each edit, it lets a run that did not end give its edits back.
QByteArray encode(const QByteArray &layout, const QString &statePath);

struct Decoded
{
    QString problem;   // empty when the journal can be used; otherwise one French sentence
    QString statePath; // the state file the edits belong to
    QByteArray header; // the cartridge header of that state
    QByteArray memory; // the layout's bytes from internal RAM to the end of work RAM
};
Decoded decode(const QByteArray &journal);

// Puts a decoded journal's memory into a layout of the same game; false when the layout is not
// of the game the journal was written for.
bool applyTo(const Decoded &journal, QByteArray &layout);

} // namespace orvelink::journal
