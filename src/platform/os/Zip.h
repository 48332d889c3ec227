#pragma once
// A zip archive written from the files handed to it: each entry deflated and stored under its
// own name. Failures raise rtl::Exception with a Portuguese text naming the archive.
#include <QByteArray>
#include <QString>

#include <vector>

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

    // Deflated, or stored as it is when `comprimir` is false (the first entry of an office
    // document, its "mimetype", must be stored).
    void Adiciona(const QString& nome, const QByteArray& dados, bool comprimir = true);
    // The file's content under its file name (the folders left out).
    void AdicionaArquivo(const QString& arquivo);
    // Writes the archive out; nothing is on disk before.
    void Fecha();

private:
    QString caminho_;
    struct zip* z_ = nullptr;
};

struct EntradaZip {
    QString nome;
    QByteArray dados;
};
// Every file entry of an archive, in the archive's order. A file that cannot be read or is no
// zip archive raises rtl::Exception naming it.
std::vector<EntradaZip> LeArquivoZip(const QString& caminho);

}  // namespace platform::os
