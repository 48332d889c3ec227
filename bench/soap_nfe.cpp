#include <pugixml.hpp>

#include <chrono>
#include <cstdio>

#include "Instrucoes.h"
#include "soap/WSNFe/WSNFe.h"

namespace ps = platform::net::soap;
namespace nfe = soap::wsnfe;

// What a user compares: an answer page of NF-e notes, each with products and volumes, read by
// the SOAP runtime into messages beside a bare pugixml parse of the same bytes.
int main() {
    using clock = std::chrono::steady_clock;
    auto seconds = [](clock::time_point a, clock::time_point b) { return std::chrono::duration<double>(b - a).count(); };
    constexpr int notes = 500;

    ps::Array itens;
    for (int n = 0; n < notes; ++n) {
        ps::Array produtos, volumes;
        for (int p = 0; p < 4; ++p) {
            ps::Message produto = nfe::newMessage("Produto2");
            produto.set(u"CodigoProduto", QString::number(7000 + p)).set(u"DescricaoProduto", "CARNE BOVINA DESOSSADA RESFRIADA");
            produto.set(u"CodigoNCM", "02013000").set(u"Quantidade", rtl::Decimal::fromString(u"25.4300"));
            produto.set(u"PesoUnitario", rtl::Decimal::fromString(u"1.0000")).set(u"SiglaUnidade", "KG").set(u"Imuno", ps::Value());
            produto.set(u"ProdutoLotes", ps::Array{nfe::newMessage("Lote2").set(u"NumeroLote", "L-2026-341")});
            produtos.push_back(produto);
        }
        for (int v = 0; v < 2; ++v)
            volumes.push_back(nfe::newMessage("Volume2").set(u"Especie", "CAIXA").set(u"Quantidade", 40 + v).set(u"PesoBruto", rtl::Decimal::fromString(u"512.40")));
        ps::Message nota = nfe::newMessage("NotaFiscal4");
        nota.set(u"Chave", QStringLiteral("352612112223330001815500100%1").arg(n, 17, 10, QChar(u'0'))).set(u"Numero", 48000 + n).set(u"Serie", "1");
        nota.set(u"DataEmissao", "2026-12-17T06:40:00").set(u"Valor", rtl::Decimal::fromString(u"18750.32"));
        nota.set(u"PesoBruto", rtl::Decimal::fromString(u"1024.80")).set(u"Produtos", produtos).set(u"Volumes", volumes);
        itens.push_back(nota);
    }
    ps::Message pagina = nfe::newMessage("PaginacaoOfNotaFiscal6G1AQy_Sx2");
    pagina.set(u"Itens", itens).set(u"NumeroTotalDeRegistro", notes);
    ps::Message retorno = nfe::newMessage("RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2");
    retorno.set(u"CodigoMensagem", 200).set(u"Mensagem", ps::Value()).set(u"Objeto", pagina).set(u"Status", true);
    const auto& intf = nfe::INFeDef();
    const auto& op = *ps::findOperation(intf, u"BuscarNotasFiscaisVinculadas");
    const QByteArray answer = ps::writeResponse(nfe::module(), intf, op, retorno);

    // The two sides take turns, so that neither runs alone on a heap the other has warmed.
    constexpr int rounds = 20;
    size_t sink = 0;
    bench::Instrucoes contador;
    double oursSeconds = 0, bareSeconds = 0;
    long long oursInstr = 0, bareInstr = 0;
    for (int i = 0; i < rounds; ++i) {
        const long long i0 = contador.agora();
        auto t0 = clock::now();
        sink += ps::readResponse(nfe::module(), intf, op, answer).message().get(u"Objeto").message().get(u"Itens").array().size();
        auto t1 = clock::now();
        const long long i1 = contador.agora();
        {
            pugi::xml_document doc;
            sink += doc.load_buffer(answer.constData(), size_t(answer.size())) ? 1 : 0;
        }
        auto t2 = clock::now();
        const long long i2 = contador.agora();
        oursSeconds += seconds(t0, t1);
        bareSeconds += seconds(t1, t2);
        oursInstr += i1 - i0;
        bareInstr += i2 - i1;
    }
    if (sink != size_t(rounds) * (notes + 1)) {
        std::fprintf(stderr, "the page did not read whole (%zu)\n", sink);
        return 1;
    }
    const double ours = notes * rounds / oursSeconds, bare = notes * rounds / bareSeconds;
    std::printf("%.2f MB answer page of %d NotaFiscal4 with products and volumes\n", double(answer.size()) / (1024 * 1024), notes);
    std::printf("notes read per second: runtime %.0f; bare pugixml parse of the same bytes %.0f; ratio %.2f (goal at most 3)\n", ours, bare,
                bare / ours);
    if (contador.disponivel())
        std::printf("instructions per note: runtime %.0f; bare pugixml parse %.0f; ratio %.2f (goal at most 3)\n", double(oursInstr) / (notes * rounds),
                    double(bareInstr) / (notes * rounds), double(oursInstr) / double(bareInstr));
    return 0;
}
