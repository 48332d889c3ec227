#pragma once
// The note export of the billing screen, apart from the screen so that a benchmark can drive it.
#include <QList>
#include <QString>

namespace billing {

class TComponenteNFe;

// Writes the notes under selection key 22: mode 0 the stored XML, mode 1 the DANFE rendered by
// `componente` with `modelo`. Each file is named by the digits of the note's access key. One
// note goes straight into `pasta`; several go into the archive "ArquivosCompactados - XML.zip"
// (or "- Danfe.zip") there, the only file written in the folder. Raises on the first failure;
// the files and archive entries written before it stay. Reads the notes in one statement.
void ExportaNotasSelecionadas(int modo, const QString& pasta, TComponenteNFe* componente, const QString& modelo);

}  // namespace billing
