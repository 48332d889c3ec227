#pragma once
// Files attached to payable titles and purchase notes. The chosen file is read whole before its
// row is stored, and row and content are written in the save's one transaction. Opening reads the
// content whole on the main connection, writes it into the user's private working folder under a
// name no other opening uses (mode 0600, never executable) and hands it to the desktop; a type
// that can run programs is opened only after the clerk says yes. The copies go when their
// screen goes.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QObject;
class QWidget;

namespace platform::db {
class DataSet;
}

namespace payables::anexos {

// Which table the attachment lives in.
enum class Origem { Titulo, Nota };

// The name the copy of an attachment gets: the last part of the stored name, without separators
// or control characters; every occurrence of its extension removed, blanks, quotes and
// % * , . / : < > ? \ | turned into "_", and the extension appended once.
QString NomeLocal(const QString& nomeArquivo);

// Whether the name's type, or the content itself, can run programs.
bool PodeExecutarProgramas(const QString& nomeArquivo, const QByteArray& conteudo);

// The checks of a row being posted: a file, then a description (each refused with its text).
void VerificaLinha(platform::db::DataSet& linha);

// The whole content of the chosen file; a file that cannot be read is refused with its message
// (a silent abort after it), so the save stops before anything is written.
QByteArray LeArquivo(const QString& caminho);

// Writes the content of the attachment, in the caller's transaction.
void GravaConteudo(Origem origem, qint64 idAnexo, const QByteArray& conteudo);

// The working folder: the user's own "QUORVANE" under the cache location, mode 0700.
QString PastaTrabalho();

// The copies one screen opened; they are removed when it is destroyed and, given the screen,
// each time it closes.
class Aberturas {
public:
    explicit Aberturas(QWidget* tela = nullptr);
    Aberturas(const Aberturas&) = delete;
    Aberturas& operator=(const Aberturas&) = delete;
    ~Aberturas();
    // Reads the attachment, asks about a type that can run programs (No opens and writes
    // nothing), writes its copy and opens it; a failure is refused with its message.
    void Abre(Origem origem, qint64 idAnexo);
    const QStringList& Arquivos() const { return arquivos_; }
    void RemoveArquivos();

private:
    QStringList arquivos_;
    std::unique_ptr<QObject> aoFechar_;
};

}  // namespace payables::anexos
