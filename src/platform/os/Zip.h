#pragma once
// A zip archive written from the files handed to it: each entry deflated and stored under its
// own name. Failures raise rtl::Exception with a Portuguese text naming the archive.
#include <QByteArray>
#include <QString>

struct zip;

namespace platform::os {

class ArquivoZip {
public:
    // Creates the archive, replacing one of the same name when it is closed.
    explicit ArquivoZip(const QString& caminho);
    // Closes the archive with what was added so far (as Fecha, its failure is not reported).
    ~ArquivoZip();
    ArquivoZip(const ArquivoZip&) = delete;
    ArquivoZip& operator=(const ArquivoZip&) = delete;

    void Adiciona(const QString& nome, const QByteArray& dados);
    // The file's content under its file name (the folders left out).
    void AdicionaArquivo(const QString& arquivo);
    // Writes the archive out; nothing is on disk before.
    void Fecha();

private:
    QString caminho_;
    struct zip* z_ = nullptr;
};

}  // namespace platform::os
