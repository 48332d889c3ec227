// The warehouse's return file by layout: the first byte picks the demo warehouse's layout (with
// or without the quantity) or a layout of the eight fields whose places and widths come from the
// next sixteen bytes; the rest is the file. Every line either reads or the whole file is refused
// with the clerk's message; what reads is whole numbers and numbers in the database's notation.
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

#include "loads/U_Faturamento_Detalhe_Romaneio_RemessaArquivo.h"
#include "platform/rtl/Errors.h"

namespace {

[[noreturn]] void falha(const char* what, const QString& v) {
    std::fprintf(stderr, "%s: \"%s\"\n", what, qPrintable(v));
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const char* const nomes[] = {"SEQUENCIAL_PEDIDO", "CODIGO_PRODUTO", "QUANTIDADE", "PESO",
                                        "CODIGO_BARRA", "UNIDADE", "CARGA", "LINHA_ENTREGA"};
    std::vector<loads::CampoLayoutRemessa> layout = {{QStringLiteral("SEQUENCIAL_PEDIDO"), 1, 6}, {QStringLiteral("CODIGO_PRODUTO"), 7, 6},
                                                     {QStringLiteral("PESO"), 19, 10}, {QStringLiteral("CODIGO_BARRA"), 29, 12}};
    size_t inicio = 1;
    switch (data[0] % 3) {
    case 0: layout.push_back({QStringLiteral("QUANTIDADE"), 13, 6}); break;
    case 1: break;
    default:
        if (size < 17) return 0;
        layout.clear();
        for (int i = 0; i < 8; ++i) layout.push_back({QString::fromLatin1(nomes[i]), int(int8_t(data[1 + 2 * i])), int(int8_t(data[2 + 2 * i]))});
        inicio = 17;
    }
    const QByteArray arquivo(reinterpret_cast<const char*>(data + inicio), qsizetype(size - inicio));
    static const QRegularExpression inteiro(QStringLiteral("^(0|[1-9]\\d{0,17})$"));
    static const QRegularExpression numero(QStringLiteral("^-?(0|[1-9]\\d{0,11})(\\.\\d{1,6})?$"));
    try {
        int anterior = 0;
        for (const loads::LinhaRemessa& l : loads::LeArquivoRemessa(arquivo, layout)) {
            if (l.linha <= anterior) falha("lines out of order", QString::number(l.linha));
            anterior = l.linha;
            if (!l.sequencialPedido.isEmpty() && !inteiro.match(l.sequencialPedido).hasMatch()) falha("order", l.sequencialPedido);
            if (!l.codigoProduto.isEmpty() && !inteiro.match(l.codigoProduto).hasMatch()) falha("product", l.codigoProduto);
            if (!numero.match(l.quantidade).hasMatch()) falha("quantity", l.quantidade);
            if (!numero.match(l.peso).hasMatch()) falha("weight", l.peso);
        }
    } catch (const rtl::Exception& e) {
        if (!e.message().contains(QStringLiteral("Arquivo de Retorno")) || !e.message().endsWith(QStringLiteral("Nenhuma linha foi importada.")))
            falha("refused without the clerk's message", e.message());
    }
    return 0;
}
