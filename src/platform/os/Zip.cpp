#include "platform/os/Zip.h"

#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/rtl/Errors.h"

namespace platform::os {

namespace {

[[noreturn]] void falha(const QString& texto, const QString& caminho) {
    throw rtl::Exception(texto.arg(QFileInfo(caminho).fileName()));
}

}  // namespace

ArquivoZip::ArquivoZip(const QString& caminho) : caminho_(caminho) {
    int erro = 0;
    z_ = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    if (!z_) falha(QStringLiteral("Não foi possível criar o arquivo compactado \"%1\"."), caminho);
}

ArquivoZip::~ArquivoZip() {
    if (z_ && zip_close(z_) != 0) zip_discard(z_);
}

void ArquivoZip::Adiciona(const QString& nome, const QByteArray& dados, bool comprimir) {
    if (!z_) falha(QStringLiteral("O arquivo compactado \"%1\" já foi fechado."), caminho_);
    // libzip reads the entry only when the archive is written: it keeps a copy of its own.
    void* copia = std::malloc(size_t(std::max<qsizetype>(dados.size(), 1)));
    if (!copia) falha(QStringLiteral("Memória insuficiente para o arquivo compactado \"%1\"."), caminho_);
    std::memcpy(copia, dados.constData(), size_t(dados.size()));
    zip_source_t* fonte = zip_source_buffer(z_, copia, zip_uint64_t(dados.size()), 1);
    if (!fonte) {
        std::free(copia);
        falha(QStringLiteral("Não foi possível incluir um arquivo em \"%1\"."), caminho_);
    }
    const zip_int64_t indice = zip_file_add(z_, nome.toUtf8().constData(), fonte, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (indice < 0) {
        zip_source_free(fonte);
        falha(QStringLiteral("Não foi possível incluir um arquivo em \"%1\"."), caminho_);
    }
    if (zip_set_file_compression(z_, zip_uint64_t(indice), comprimir ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) != 0)
        falha(QStringLiteral("Não foi possível compactar um arquivo em \"%1\"."), caminho_);
}

void ArquivoZip::AdicionaArquivo(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) throw rtl::Exception(QStringLiteral("Não foi possível ler o arquivo \"%1\".").arg(arquivo));
    Adiciona(QFileInfo(arquivo).fileName(), f.readAll());
}

std::vector<EntradaZip> LeArquivoZip(const QString& caminho) {
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(caminho).constData(), ZIP_RDONLY, &erro);
    if (!z) falha(QStringLiteral("Não foi possível ler o arquivo compactado \"%1\"."), caminho);
    std::vector<EntradaZip> entradas;
    const zip_int64_t total = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < total; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE)) {
            zip_discard(z);
            falha(QStringLiteral("O arquivo compactado \"%1\" está corrompido."), caminho);
        }
        EntradaZip e{QString::fromUtf8(st.name), QByteArray()};
        e.dados.resize(qsizetype(st.size));
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
        const zip_int64_t lidos = f ? zip_fread(f, e.dados.data(), st.size) : -1;
        if (f) zip_fclose(f);
        if (lidos < 0 || zip_uint64_t(lidos) != st.size) {
            zip_discard(z);
            falha(QStringLiteral("O arquivo compactado \"%1\" está corrompido."), caminho);
        }
        entradas.push_back(std::move(e));
    }
    zip_discard(z);
    return entradas;
}

void ArquivoZip::Fecha() {
    if (!z_) return;
    zip_t* z = z_;
    z_ = nullptr;
    if (zip_close(z) != 0) {
        zip_discard(z);
        falha(QStringLiteral("Não foi possível gravar o arquivo compactado \"%1\"."), caminho_);
    }
}

}  // namespace platform::os
