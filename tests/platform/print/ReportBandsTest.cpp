// The band report's events, sums, sub-reports, memos and masks, read back from the PDF it writes;
// its layout as text; the slip's bar code and the PIX QR code drawn on the page.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <zint.h>

#include <cmath>
#include <memory>

#include "PrintTestSupport.h"
#include "platform/db/DataSet.h"
#include "platform/print/Report.h"

using namespace platform::print;
using platform::db::FieldType;
using platform::db::MemTable;

namespace {

using Registro = std::vector<QVariant>;

void preenche(MemTable& t, const std::vector<std::pair<const char*, FieldType>>& campos, const std::vector<Registro>& linhas) {
    for (const auto& [nome, tipo] : campos) t.AddFieldDef(QString::fromLatin1(nome), tipo, tipo == FieldType::String ? 60 : 0);
    t.Open();
    for (const Registro& l : linhas) {
        t.Append();
        for (size_t i = 0; i < l.size(); ++i) t.Fields(int(i)).SetValue(l[i]);
        t.Post();
    }
}

ElementoRelatorio el(ElementoRelatorio::Tipo tipo, double left, double top, double width, const QString& texto = {},
                     const QString& campo = {}, const QString& formato = {}) {
    ElementoRelatorio e = ElementoRelatorio::Em(tipo, left, top, width, texto);
    e.campo = campo;
    e.formato = formato;
    e.height = 14;
    e.tamanhoFonte = 8;
    return e;
}

// Each page of the PDF as its lines, blanks folded, empty lines left out.
std::vector<QStringList> paginasDoPdf(Relatorio& r, const QString& arquivo) {
    r.SalvarPdf(arquivo);
    std::vector<QStringList> paginas;
    for (const QString& p : testpdf::textoDoPdf(arquivo).split(u'\f')) {
        QStringList linhas;
        for (const QString& l : p.split(u'\n'))
            if (!l.simplified().isEmpty()) linhas << l.simplified();
        if (!linhas.isEmpty()) paginas.push_back(linhas);
    }
    return paginas;
}

QString junta(const QStringList& l) { return l.join(u'\n'); }

// The orders of a print dialog: one group per order, the items in a sub-report on a second
// dataset reopened (here: filtered again) when the order number prints, a summary per order,
// a group footer summing the order, and the page footer "Página n de m".
struct Pedidos {
    MemTable pedidos, itens;
    Relatorio r;
    int qtdePedidos = 1;  // the dialog's counter of orders on the page
    int completos = 0;

    explicit Pedidos(int formato /* 0 contínuo, 1 um por página, 2 dois por página */) {
        preenche(pedidos, {{"NUMERO_PEDIDO", FieldType::Integer}, {"CNPJ", FieldType::String}},
                 {{1, "12345678000199"}, {2, "98765432000110"}, {3, "11222333000144"}});
        preenche(itens, {{"PEDIDO", FieldType::Integer}, {"PRODUTO", FieldType::String}, {"QUANTIDADE", FieldType::Numeric}},
                 {{1, "Picanha", "10.5"}, {1, "Alcatra", "-2"}, {2, "Costela", "3.25"}, {3, "Fraldinha", "1"},
                  {3, "Cupim", "0"}, {3, "Maminha", "4"}});
        r.MargemMm = 5;
        r.TamanhoPapel = QPageSize(QSizeF(150, 210), QPageSize::Millimeter, {}, QPageSize::ExactMatch);
        r.DataSet = &pedidos;
        r.BeforePrint = [this, formato](Relatorio& rel) {
            qtdePedidos = 1;
            rel.banda(QStringLiteral("Pedido"))->novaPaginaAntes = formato == 1;
        };
        r.PrintingComplete = [this](Relatorio&) { ++completos; };
        r.adicionaBanda(TipoBanda::CabecalhoPagina, QStringLiteral("Cabecalho"), 16)
            .adiciona(el(ElementoRelatorio::Rotulo, 0, 0, 200, QStringLiteral("Pedidos de Venda")));
        BandaRelatorio& grupo = r.adicionaBanda(TipoBanda::CabecalhoGrupo, QStringLiteral("Pedido"), 32);
        grupo.campoGrupo = QStringLiteral("NUMERO_PEDIDO");
        grupo.manterJunto = true;
        ElementoRelatorio& numero = grupo.adiciona(el(ElementoRelatorio::Campo, 0, 0, 200, QStringLiteral("Número Pedido: "), QStringLiteral("NUMERO_PEDIDO")));
        numero.OnPrint = [this](ElementoRelatorio&) {
            itens.SetFiltered(false);
            itens.SetFilter(QStringLiteral("PEDIDO = %1").arg(pedidos.FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsInteger()));
            itens.SetFiltered(true);
        };
        grupo.adiciona(el(ElementoRelatorio::Campo, 0, 16, 250, QStringLiteral("CNPJ: "), QStringLiteral("CNPJ"), QStringLiteral("99.999.999/9999-99;0;_")));
        grupo.AfterPrint = [this, formato](BandaRelatorio& b) {
            ++qtdePedidos;
            if (formato != 2) return;
            b.novaPaginaAntes = qtdePedidos >= 3;
            if (qtdePedidos >= 3) qtdePedidos = 1;
        };
        SubRelatorio& sub = r.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("Detalhe"), 0).adicionaSubRelatorio(QStringLiteral("Itens"));
        sub.DataSet = &itens;
        BandaRelatorio& item = sub.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("Item"), 14);
        item.adiciona(el(ElementoRelatorio::Contagem, 0, 0, 30, {}, {}, QStringLiteral("00")));
        item.adiciona(el(ElementoRelatorio::Campo, 40, 0, 120, {}, QStringLiteral("PRODUTO")));
        ElementoRelatorio& qtde = item.adiciona(el(ElementoRelatorio::Campo, 170, 0, 90, {}, QStringLiteral("QUANTIDADE"), QStringLiteral("#,0.000;(#,0.000)")));
        qtde.alinhamento = Qt::AlignRight;
        // A handler per row: negatives in red, items without quantity not printed.
        qtde.OnPrint = [this](ElementoRelatorio& e) {
            e.cor = itens.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() < 0 ? QColor(Qt::red) : QColor(Qt::black);
        };
        item.BeforePrint = [this](BandaRelatorio& b) { b.visivel = itens.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() != 0; };
        BandaRelatorio& total = sub.adicionaBanda(TipoBanda::Sumario, QStringLiteral("TotalItens"), 14);
        total.adiciona(el(ElementoRelatorio::Soma, 0, 0, 200, QStringLiteral("TOTAL "), QStringLiteral("QUANTIDADE"), QStringLiteral("#,0.000;(#,0.000)")));
        BandaRelatorio& fim = r.adicionaBanda(TipoBanda::RodapeGrupo, QStringLiteral("FimPedido"), 28);
        fim.adiciona(el(ElementoRelatorio::Contagem, 0, 0, 200, QStringLiteral("Pedidos até aqui: "), {}, QStringLiteral("0")));
        fim.adiciona(el(ElementoRelatorio::Retangulo, 0, 14, 280));
        BandaRelatorio& sumario = r.adicionaBanda(TipoBanda::Sumario, QStringLiteral("Sumario"), 14);
        sumario.adiciona(el(ElementoRelatorio::Contagem, 0, 0, 200, QStringLiteral("Pedidos: "), {}, QStringLiteral("0")));
        BandaRelatorio& rodape = r.adicionaBanda(TipoBanda::RodapePagina, QStringLiteral("Rodape"), 16);
        rodape.adiciona(el(ElementoRelatorio::Linha, 0, 0, 300));
        ElementoRelatorio& pagina = rodape.adiciona(el(ElementoRelatorio::PaginaDeTotal, 300, 2, 200, QStringLiteral("Página ")));
        pagina.alinhamento = Qt::AlignRight;
    }
};

}  // namespace

// "Dois por Página": the counter the group header's AfterPrint keeps sets the new-page flag, so
// orders 1 and 2 share page 1 and order 3 starts page 2; "Um por Página" gives a page per order,
// "Contínuo" one page. Each order shows only its items, counted "01", "02", their total reset per
// order; masks and the number format hold; "Página n de m" ends every page.
TEST(RelatorioPdf, FormatosDePaginaGruposESubRelatorio) {
    QTemporaryDir dir;
    struct Caso {
        const char* nome;
        int formato;
        std::vector<std::vector<int>> pedidosPorPagina;
    };
    const Caso casos[] = {
        {"Contínuo", 0, {{1, 2, 3}}},
        {"Um por Página", 1, {{1}, {2}, {3}}},
        {"Dois por Página", 2, {{1, 2}, {3}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Pedidos p(c.formato);
        const auto paginas = paginasDoPdf(p.r, dir.filePath(QStringLiteral("pedidos%1.pdf").arg(c.formato)));
        ASSERT_EQ(paginas.size(), c.pedidosPorPagina.size());
        EXPECT_EQ(p.completos, 1);
        const int n = int(paginas.size());
        for (int pg = 0; pg < n; ++pg) {
            SCOPED_TRACE(pg + 1);
            const QStringList& linhas = paginas[size_t(pg)];
            EXPECT_EQ(linhas.first(), QStringLiteral("Pedidos de Venda"));
            EXPECT_EQ(linhas.last(), QStringLiteral("Página %1 de %2").arg(pg + 1).arg(n));
            QStringList numeros;
            for (const QString& l : linhas)
                if (l.startsWith(QStringLiteral("Número Pedido: "))) numeros << l.mid(15);
            QStringList esperados;
            for (int x : c.pedidosPorPagina[size_t(pg)]) esperados << QString::number(x);
            EXPECT_EQ(numeros, esperados);
        }
        const QString tudo = junta(paginas.front()) + u'\n' + junta(paginas.back());
        EXPECT_TRUE(tudo.contains(QStringLiteral("CNPJ: 12.345.678/0001-99")));
        // Order 1: two items and their total; order 2: one; order 3: the item without quantity
        // left out, and the running count goes on over the hidden row.
        for (const char* trecho : {"Número Pedido: 1\nCNPJ: 12.345.678/0001-99\n01 Picanha 10,500\n02 Alcatra (2,000)\nTOTAL 8,500\nPedidos até aqui: 1",
                                   "Número Pedido: 2\nCNPJ: 98.765.432/0001-10\n01 Costela 3,250\nTOTAL 3,250\nPedidos até aqui: 2",
                                   "Número Pedido: 3\nCNPJ: 11.222.333/0001-44\n01 Fraldinha 1,000\n03 Maminha 4,000\nTOTAL 5,000\nPedidos até aqui: 3\nPedidos: 3"}) {
            bool achou = false;
            for (const auto& pg : paginas) achou = achou || junta(pg).contains(QString::fromUtf8(trecho));
            EXPECT_TRUE(achou) << trecho;
        }
        // The red of the negative quantity reached the page.
        bool vermelho = false;
        for (const auto& it : p.r.Paginas()[0].itens) vermelho = vermelho || (it.texto == QStringLiteral("(2,000)") && it.cor == QColor(Qt::red));
        EXPECT_TRUE(vermelho);
    }
}

// A memo's long paragraph, in widths from a few words to many: every word once and in order, each
// line within the width as the whole line measures, and each line as long as it can be (its next
// line's first word would not fit after it).
TEST(RelatorioPdf, MemoQuebraCadaLinhaNoLimiteDaLargura) {
    QStringList palavras;
    for (int i = 0; i < 300; ++i) palavras << (i % 7 == 0 ? QStringLiteral("declaração") : i % 3 ? QStringLiteral("de") : QStringLiteral("mercadorias%1").arg(i));
    for (double largura : {60.0, 150.0, 400.0, 733.0}) {
        SCOPED_TRACE(largura);
        MemTable dados;
        preenche(dados, {{"OBS", FieldType::Memo}}, {{palavras.join(u' ')}});
        Relatorio r;
        r.TamanhoPapel = QPageSize(QSizeF(400, 2000), QPageSize::Millimeter, {}, QPageSize::ExactMatch);
        r.DataSet = &dados;
        r.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("Detalhe"), 20).adiciona(el(ElementoRelatorio::Memo, 0, 0, largura, {}, QStringLiteral("OBS")));
        r.Gerar();
        QStringList linhas;
        for (const auto& pg : r.Paginas())
            for (const auto& it : pg.itens)
                if (it.tipo == ItemPagina::Texto) linhas << it.texto;
        ASSERT_FALSE(linhas.isEmpty());
        EXPECT_EQ(linhas.join(u' ').split(u' '), palavras);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setStyleHint(QFont::SansSerif);
        f.setPixelSize(std::max(1, int(8 * 96.0 / 72.0 + 0.5)));  // the engine's 8 points in its 1/96 inch units
        const QFontMetricsF fm(f);
        for (int i = 0; i < linhas.size(); ++i) {
            if (linhas[i].contains(u' ')) EXPECT_LE(fm.horizontalAdvance(linhas[i]), largura) << linhas[i].toStdString();
            if (i + 1 < linhas.size())
                EXPECT_GT(fm.horizontalAdvance(linhas[i] + u' ' + linhas[i + 1].section(u' ', 0, 0)), largura) << linhas[i].toStdString();
        }
    }
}

// A memo of 40 lines taller than what is left of the page goes on at the top of the next page
// (below the page header), every line once and in order; the band after it follows its end.
TEST(RelatorioPdf, MemoLongoContinuaNaPaginaSeguinte) {
    QTemporaryDir dir;
    MemTable dados;
    QStringList linhas;
    for (int i = 1; i <= 40; ++i) linhas << QStringLiteral("linha %1 da observação").arg(i, 2, 10, QLatin1Char('0'));
    preenche(dados, {{"OBS", FieldType::Memo}}, {{linhas.join(QStringLiteral("\r\n"))}});
    Relatorio r;
    r.MargemMm = 5;
    r.TamanhoPapel = QPageSize(QSizeF(150, 150), QPageSize::Millimeter, {}, QPageSize::ExactMatch);
    r.DataSet = &dados;
    r.adicionaBanda(TipoBanda::CabecalhoPagina, QStringLiteral("Cabecalho"), 16).adiciona(el(ElementoRelatorio::Rotulo, 0, 0, 200, QStringLiteral("Observações")));
    BandaRelatorio& d = r.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("Detalhe"), 30);
    d.adiciona(el(ElementoRelatorio::Rotulo, 0, 0, 200, QStringLiteral("Início")));
    d.adiciona(el(ElementoRelatorio::Memo, 0, 16, 400, {}, QStringLiteral("OBS")));
    r.adicionaBanda(TipoBanda::Sumario, QStringLiteral("Sumario"), 14).adiciona(el(ElementoRelatorio::Rotulo, 0, 0, 200, QStringLiteral("Fim")));
    r.adicionaBanda(TipoBanda::RodapePagina, QStringLiteral("Rodape"), 16).adiciona(el(ElementoRelatorio::PaginaDeTotal, 0, 0, 200, QStringLiteral("Página ")));

    const auto paginas = paginasDoPdf(r, dir.filePath(QStringLiteral("memo.pdf")));
    ASSERT_GE(paginas.size(), 2u);
    QStringList lidas;
    for (size_t p = 0; p < paginas.size(); ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_EQ(paginas[p].first(), QStringLiteral("Observações"));
        EXPECT_EQ(paginas[p].last(), QStringLiteral("Página %1 de %2").arg(p + 1).arg(paginas.size()));
        for (const QString& l : paginas[p])
            if (l.startsWith(QStringLiteral("linha "))) lidas << l;
        if (p > 0) {
            EXPECT_TRUE(paginas[p][1].startsWith(QStringLiteral("linha "))) << "continues at the top";
        }
    }
    EXPECT_EQ(lidas, linhas);
    EXPECT_EQ(paginas.back()[paginas.back().size() - 2], QStringLiteral("Fim"));
}

// The conference report of three notes: a page per note, each with its own bills (a sub-report
// in the group header, reopened by the header's BeforePrint) and its own items (the detail's
// sub-report, reopened by the detail's BeforePrint); a note without bills keeps an empty block.
TEST(RelatorioPdf, TresNotasTresPaginasComItensEFaturas) {
    QTemporaryDir dir;
    MemTable notas, itens, faturas;
    preenche(notas, {{"ID_NOTA_FISCAL", FieldType::Integer}, {"NOTA_SAIDA", FieldType::String}},
             {{11, "00000011"}, {12, "00000012"}, {13, "00000013"}});
    preenche(itens, {{"NOTA", FieldType::Integer}, {"DESCRICAO", FieldType::String}, {"VALOR_UNITARIO", FieldType::Numeric}},
             {{11, "Picanha", "35.9"}, {11, "Costela", "19.5"}, {12, "Cupim", "22"}, {13, "Alcatra", "41.25"}, {13, "Acém", "18.123"}});
    preenche(faturas, {{"NOTA", FieldType::Integer}, {"NDUP", FieldType::String}, {"VDUP", FieldType::Numeric}},
             {{11, "001", "100"}, {11, "002", "100"}, {13, "001", "80.5"}});
    Relatorio r;
    r.MargemMm = 6.35;
    r.DataSet = &notas;
    const auto reabre = [](MemTable& t, MemTable& nota) {
        t.SetFiltered(false);
        t.SetFilter(QStringLiteral("NOTA = %1").arg(nota.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger()));
        t.SetFiltered(true);
    };
    r.adicionaBanda(TipoBanda::CabecalhoPagina, QStringLiteral("Cabecalho"), 16)
        .adiciona(el(ElementoRelatorio::Campo, 0, 0, 200, QStringLiteral("No. "), QStringLiteral("NOTA_SAIDA")));
    BandaRelatorio& grupo = r.adicionaBanda(TipoBanda::CabecalhoGrupo, QStringLiteral("Nota"), 16);
    grupo.campoGrupo = QStringLiteral("ID_NOTA_FISCAL");
    grupo.novaPaginaAntes = true;
    grupo.BeforePrint = [&](BandaRelatorio&) { reabre(faturas, notas); };
    grupo.adiciona(el(ElementoRelatorio::Rotulo, 0, 0, 200, QStringLiteral("Fatura")));
    SubRelatorio& fat = grupo.adicionaSubRelatorio(QStringLiteral("Fatura"));
    fat.DataSet = &faturas;
    BandaRelatorio& dup = fat.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("Dup"), 14);
    dup.adiciona(el(ElementoRelatorio::Campo, 0, 0, 60, QStringLiteral("Fat "), QStringLiteral("NDUP")));
    dup.adiciona(el(ElementoRelatorio::Campo, 100, 0, 100, {}, QStringLiteral("VDUP"), QStringLiteral("#,0.00")));
    BandaRelatorio& detalhe = r.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("Detalhe"), 0);
    detalhe.BeforePrint = [&](BandaRelatorio&) { reabre(itens, notas); };
    SubRelatorio& prod = detalhe.adicionaSubRelatorio(QStringLiteral("Produtos"));
    prod.DataSet = &itens;
    prod.adicionaBanda(TipoBanda::CabecalhoColunas, QStringLiteral("Colunas"), 14)
        .adiciona(el(ElementoRelatorio::Rotulo, 0, 0, 200, QStringLiteral("Dados do Produto")));
    BandaRelatorio& item = prod.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("Item"), 14);
    item.adiciona(el(ElementoRelatorio::Campo, 0, 0, 120, {}, QStringLiteral("DESCRICAO")));
    item.adiciona(el(ElementoRelatorio::Campo, 130, 0, 100, {}, QStringLiteral("VALOR_UNITARIO"), QStringLiteral("#,####0.0000")));

    const auto paginas = paginasDoPdf(r, dir.filePath(QStringLiteral("notas.pdf")));
    const std::vector<QStringList> esperadas = {
        {"No. 00000011", "Fatura", "Fat 001 100,00", "Fat 002 100,00", "Dados do Produto", "Picanha 35,9000", "Costela 19,5000"},
        {"No. 00000012", "Fatura", "Dados do Produto", "Cupim 22,0000"},
        {"No. 00000013", "Fatura", "Fat 001 80,50", "Dados do Produto", "Alcatra 41,2500", "Acém 18,1230"},
    };
    EXPECT_EQ(paginas, esperadas);
}

// A group kept together that does not fit below the one before starts a page if a page holds it;
// a group longer than a page flows on from where it is. Each group's events run once.
TEST(Relatorio, GrupoMantidoJunto) {
    MemTable dados;
    std::vector<Registro> linhas;
    for (const auto& [grupo, n] : std::vector<std::pair<const char*, int>>{{"A", 20}, {"B", 20}, {"C", 40}})
        for (int i = 1; i <= n; ++i) linhas.push_back({grupo, i});
    preenche(dados, {{"GRUPO", FieldType::String}, {"ITEM", FieldType::Integer}}, linhas);
    Relatorio r;
    r.MargemMm = 0;
    r.TamanhoPapel = QPageSize(QSizeF(100, 100), QPageSize::Millimeter, {}, QPageSize::ExactMatch);
    r.DataSet = &dados;
    int cabecalhos = 0;
    BandaRelatorio& g = r.adicionaBanda(TipoBanda::CabecalhoGrupo, QStringLiteral("Grupo"), 10);
    g.campoGrupo = QStringLiteral("GRUPO");
    g.manterJunto = true;
    g.AfterPrint = [&](BandaRelatorio&) { ++cabecalhos; };
    g.adiciona(el(ElementoRelatorio::Campo, 0, 0, 100, QStringLiteral("grupo "), QStringLiteral("GRUPO")));
    r.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("Detalhe"), 10).adiciona(el(ElementoRelatorio::Campo, 0, 0, 100, QStringLiteral("item "), QStringLiteral("ITEM")));
    r.adicionaBanda(TipoBanda::RodapeGrupo, QStringLiteral("Fim"), 10).adiciona(el(ElementoRelatorio::Campo, 0, 0, 100, QStringLiteral("fim "), QStringLiteral("GRUPO")));
    r.adicionaBanda(TipoBanda::RodapePagina, QStringLiteral("Rodape"), 10).adiciona(el(ElementoRelatorio::NumeroPagina, 0, 0, 100, QStringLiteral("página ")));
    r.Gerar();
    EXPECT_EQ(cabecalhos, 3);
    ASSERT_EQ(r.TotalPaginas(), 3);
    const QStringList p1 = r.TextosDaPagina(0), p2 = r.TextosDaPagina(1), p3 = r.TextosDaPagina(2);
    EXPECT_EQ(p1.first(), QStringLiteral("grupo A"));
    EXPECT_EQ(p1[p1.size() - 2], QStringLiteral("fim A"));
    EXPECT_EQ(p2.first(), QStringLiteral("grupo B"));
    EXPECT_EQ(p2[22], QStringLiteral("grupo C"));
    EXPECT_EQ(p2[p2.size() - 1], QStringLiteral("página 2"));
    EXPECT_EQ(p3[p3.size() - 2], QStringLiteral("fim C"));
    EXPECT_EQ(p2.size() - 24 + p3.size() - 2, 40) << "every item of C once";
}

// The layout written as text and read into another report prints the same pages; a text that is
// not a layout is refused.
TEST(Relatorio, DefinicaoComoTexto) {
    Pedidos p(0);
    p.r.Gerar();
    const QString texto = p.r.Definicao();
    Relatorio copia;
    copia.CarregarDefinicao(texto);
    EXPECT_EQ(copia.Definicao(), texto);
    copia.DataSet = &p.pedidos;
    copia.subRelatorio(QStringLiteral("Itens"))->DataSet = &p.itens;
    p.itens.SetFiltered(false);
    copia.Gerar();
    ASSERT_EQ(copia.TotalPaginas(), p.r.TotalPaginas());
    // Without the handlers every item prints under every order: the bands and elements are the same.
    EXPECT_TRUE(copia.TextosDaPagina(0).contains(QStringLiteral("CNPJ: 12.345.678/0001-99")));
    EXPECT_TRUE(copia.TextosDaPagina(0).contains(QStringLiteral("TOTAL 16,750")));
    EXPECT_THROW(copia.CarregarDefinicao(QStringLiteral("<relatorio/>")), ErroImpressao);
    EXPECT_THROW(copia.CarregarDefinicao(QStringLiteral(R"({"bandas":[{"tipo":"Cabecalho"}]})")), ErroImpressao);
}

namespace {

struct Zint {
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> s{ZBarcode_Create(), ZBarcode_Delete};
    Zint(int symbology, const QByteArray& dados) {
        s->symbology = symbology;
        s->input_mode = UNICODE_MODE;
        EXPECT_LT(ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(dados.constData()), int(dados.size())), ZINT_ERROR);
    }
    bool modulo(int linha, int coluna) const { return (s->encoded_data[linha][coluna >> 3] >> (coluna & 7)) & 1; }
};

// The bar code element of a one-band report, as it lies on the page.
const ItemPagina& desenhado(Relatorio& r, Simbologia s, const QString& dados, double largura, double altura) {
    ElementoRelatorio e = ElementoRelatorio::Em(ElementoRelatorio::CodigoBarras, 10, 5, largura, dados);
    e.height = altura;
    e.simbologia = s;
    r.adicionaBanda(TipoBanda::Titulo, QStringLiteral("Titulo"), altura + 10).adiciona(std::move(e));
    r.Gerar();
    for (const auto& it : r.Paginas()[0].itens)
        if (it.tipo == ItemPagina::Barras) return it;
    ADD_FAILURE() << "no bar code on the page";
    static ItemPagina vazio;
    return vazio;
}

}  // namespace

// The slip's 44 digits drawn as bars: the same modules as libzint's encoding, each bar the whole
// height, and read back through the 2 of 5 table (start, digit pairs interleaved bars/spaces,
// stop) they give the digits again. Odd counts and letters are refused.
TEST(CodigoBarras, Intercalado2de5DoBoleto) {
    const QString codigo = QStringLiteral("00193373700000001000500940144816060680935031");
    ASSERT_EQ(codigo.size(), 44);
    Relatorio r;
    const ItemPagina& it = desenhado(r, Simbologia::Intercalado2de5, codigo, 412, 50);
    Zint z(BARCODE_C25INTER, codigo.toLatin1());
    const double modulo = it.r.width() / z.s->width;
    std::vector<bool> lidos(size_t(z.s->width), false);
    for (const QRectF& b : it.barras) {
        EXPECT_DOUBLE_EQ(b.top(), it.r.top());
        EXPECT_DOUBLE_EQ(b.height(), it.r.height());
        for (int m = int(std::lround((b.left() - it.r.left()) / modulo)); m < int(std::lround((b.right() - it.r.left()) / modulo)); ++m)
            lidos[size_t(m)] = true;
    }
    std::vector<bool> zint(size_t(z.s->width));
    for (int x = 0; x < z.s->width; ++x) zint[size_t(x)] = z.modulo(0, x);
    EXPECT_EQ(lidos, zint);

    // Runs of equal modules: narrow 1, wide 3.
    std::vector<int> larguras;
    for (size_t x = 0; x < lidos.size();) {
        size_t f = x;
        while (f < lidos.size() && lidos[f] == lidos[x]) ++f;
        larguras.push_back(int(f - x));
        x = f;
    }
    ASSERT_GE(larguras.size(), 7u);
    EXPECT_EQ(std::vector<int>(larguras.begin(), larguras.begin() + 4), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(std::vector<int>(larguras.end() - 3, larguras.end()), (std::vector<int>{3, 1, 1}));
    const char* const tabela[10] = {"NNWWN", "WNNNW", "NWNNW", "WWNNN", "NNWNW", "WNWNN", "NWWNN", "NNNWW", "WNNWN", "NWNWN"};
    auto digito = [&](const QString& padrao) {
        for (int d = 0; d < 10; ++d)
            if (padrao == QLatin1String(tabela[d])) return QChar(u'0' + d);
        return QChar(u'?');
    };
    QString lido;
    for (size_t i = 4; i + 10 <= larguras.size() - 3; i += 10) {
        QString barras, espacos;
        for (size_t k = 0; k < 5; ++k) {
            barras += larguras[i + 2 * k] == 1 ? u'N' : u'W';
            espacos += larguras[i + 2 * k + 1] == 1 ? u'N' : u'W';
        }
        lido += digito(barras);
        lido += digito(espacos);
    }
    EXPECT_EQ(lido, codigo);

    EXPECT_THROW(CodificaCodigoBarras(Simbologia::Intercalado2de5, codigo.left(43)), ErroImpressao);
    EXPECT_THROW(CodificaCodigoBarras(Simbologia::Intercalado2de5, QStringLiteral("12AB")), ErroImpressao);
}

// The PIX copy-and-paste code drawn as square modules: the same matrix as libzint's QR code of
// the same text, and the page paints it (a dark finder corner, a light quiet zone around it).
TEST(CodigoBarras, QrCodeDoPix) {
    const QString pix = QStringLiteral(
        "00020101021226830014br.gov.bcb.pix2561qrpix.bb.com.br/pix/v2/cobv/0a1b2c3d-4e5f-6789-abcd-ef0123456789"
        "5204000053039865406123.455802BR5925FRIGORIFICO VELMO DEMO LT6009SAO PAULO62070503***6304ABCD");
    Relatorio r;
    r.MargemMm = 0;
    const ItemPagina& it = desenhado(r, Simbologia::QrCode, pix, 200, 200);
    Zint z(BARCODE_QRCODE, pix.toUtf8());
    ASSERT_GT(z.s->rows, 20);
    const double mx = it.r.width() / z.s->width, my = it.r.height() / z.s->rows;
    std::vector<std::vector<bool>> lidos(size_t(z.s->rows), std::vector<bool>(size_t(z.s->width), false));
    for (const QRectF& b : it.barras) {
        const int linha = int(std::lround((b.top() - it.r.top()) / my));
        EXPECT_NEAR(b.height(), my, 1e-9);
        for (int m = int(std::lround((b.left() - it.r.left()) / mx)); m < int(std::lround((b.right() - it.r.left()) / mx)); ++m)
            lidos[size_t(linha)][size_t(m)] = true;
    }
    for (int y = 0; y < z.s->rows; ++y) {
        SCOPED_TRACE(y);
        std::vector<bool> esperado(size_t(z.s->width));
        for (int x = 0; x < z.s->width; ++x) esperado[size_t(x)] = z.modulo(y, x);
        EXPECT_EQ(lidos[size_t(y)], esperado);
    }
    QImage img(300, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    r.DesenharPagina(p, 0, QRectF(0, 0, 300, 300));
    p.end();
    const double escala = std::min(300 / r.LarguraBanda(), 300 / r.AlturaUtil());
    EXPECT_EQ(img.pixelColor(int((it.r.left() + mx / 2) * escala), int((it.r.top() + my / 2) * escala)), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(int((it.r.left() - 3) * escala), int((it.r.top() + my / 2) * escala)), QColor(Qt::white));
}
