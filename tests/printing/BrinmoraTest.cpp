// The fixed-capacity forms of Brinmora and Caltrevo: their golden sheets, the carried totals and
// sheet markers by row count, the bill slots, the foreign, SUFRAMA, public-body and reduced-base
// cases, the load's seal, the classification list, and the marking once the job was printed.
#include <gtest/gtest.h>

#include "NotaSaidaTeste.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/print/DotMatrixDialogs.h"
#include "platform/print/DotMatrixPrinter.h"
#include "printing/LayoutNotaSaida.h"
#include "printing/U_ImpressaoNotaSaida.h"

using namespace notateste;

namespace brinmorateste {

using Rotina = void (*)(printing::VariavelNotaFaturada*);

struct Marca {
    std::size_t folha;
    int linha, coluna;
    std::string texto;
};

const std::string kATransportar = "A TRANSPORTAR" + std::string(43, '.');
const std::string kDeTransporte = "DE TRANSPORTE" + std::string(43, '.');

class Brinmora : public NotaSaidaTeste {
protected:
    void SetUp() override {
        NotaSaidaTeste::SetUp();
        executaSql("INSERT INTO velmo_ven.tipo_faturamento (id_tipo_faturamento, porta_impressora) VALUES (3, 'LPT2');"
                   "INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm)"
                   " SELECT 4600 + g, '0201300' || g FROM generate_series(1, 9) g;"
                   "UPDATE velmo_ven.produto SET codigo_classificacao_fiscal = 4600 + (sequencial_produto - 4601) % 9 + 1");
    }
    // Runs the routine as its export does; each note's Setup answered, printing directly.
    void roda(Rotina rotina, std::initializer_list<int> notas) {
        velmo::LimpaClausulaIn(0);
        for (int n : notas) {
            velmo::InsereClausulaIn(0, (long long)n);
            confirmaSetup(script);
        }
        printing::VariavelNotaFaturada variavel;
        variavel = tela.get();
        rotina(&variavel);
        EXPECT_TRUE(script.Done());
    }
    Nota nota(int seq, int itens) {
        Nota n;
        n.seq = seq;
        n.numero = seq;
        n.itens = itens;
        return n;
    }
    // The sheet of the run's jobs, counted over all of them (the printer keeps the last job's
    // pages only; the dump of every job is split here).
    QString em(std::size_t folha, int linha, int coluna) const { return naFolha(tela->RDprint, folha, linha, coluna); }
    void confere(const std::vector<Marca>& marcas) {
        for (const Marca& m : marcas)
            EXPECT_EQ(em(m.folha, m.linha, m.coluna).toStdString(), m.texto) << m.folha << ":" << m.linha << "/" << m.coluna;
    }
    std::string situacao(int seq) {
        return valor("SELECT n.situacao || '/' || n.serie || '/' || (p.data_impressao_nota IS NOT NULL) FROM velmo_mat.nota_saida n"
                     " JOIN velmo_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido WHERE n.sequencial_nota_saida = " +
                     std::to_string(seq));
    }
    std::size_t folhas() const { return tela->RDprint->Paginas().size(); }
};

}  // namespace brinmorateste

using brinmorateste::Brinmora;
using brinmorateste::kATransportar;
using brinmorateste::kDeTransporte;

// Brinmora's golden sheets: a 12-row note with seven titles (two sheets, the carry lines, the
// void marks and markers), a foreign customer's 22-row note (two sheets exactly), one job each.
TEST_F(Brinmora, GabaritoBrinmora) {
    Nota a = nota(4601, 12);
    a.titulos = 7;
    Nota b = nota(4602, 22);
    b.cliente = 4603;
    criaNota(a);
    criaNota(b);
    roda(printing::ImpressaoNotaSaidaBrinmora, {a.seq, b.seq});
    confereGabarito(QStringLiteral("brinmora.dump"), tela->RDprint->DumpTrabalhos());
    EXPECT_EQ(tela->RDprint->DumpTrabalhos().count(QStringLiteral("== trabalho")), 2);
    EXPECT_EQ(tela->RDprint->PortaComunicacao.toStdString(), "LPT2");
    // The last job: the foreign note, exactly two sheets.
    ASSERT_EQ(folhas(), 2u);
    confere({{1, 14, 53, "00.000.000/0000-00"}, {2, 14, 53, "00.000.000/0000-00"}, {1, 18, 53, "ISENTO"},
             {1, 36, 8, kATransportar}, {1, 65, 13, "Folha 01 / 02 - Continua..."},
             {2, 25, 8, kDeTransporte}, {2, 37, 8, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"}, {2, 65, 13, "Folha 02 / 02"},
             {2, 56, 56, "520,50"}, {1, 69, 71, "004602"}, {2, 69, 71, "004602"}, {1, 18, 74, "09:45:00"}, {2, 18, 74, ""}});
    EXPECT_EQ(situacao(a.seq), "I/1/true");
    EXPECT_EQ(situacao(b.seq), "I/1/true");
}

// Rows and sheets: 11 one sheet, no marker or authorisation; 12 two; 22 two; 23 three (the middle
// sheet, continued and continuing, holds ten); none: no rows, no marker. Seven titles: three a
// line, the seventh on line 23.
TEST_F(Brinmora, FolhasPorLinhas) {
    const struct {
        int itens;
        std::size_t folhas;
        std::vector<brinmorateste::Marca> marcas;
    } casos[] = {
        {11, 1, {{1, 35, 2, "111"}, {1, 36, 8, ""}, {1, 65, 13, ""}, {1, 37, 8, ""}, {1, 60, 2, "4601-02013001"}}},
        {12, 2, {{1, 36, 8, kATransportar}, {1, 36, 66, "415,80"}, {1, 37, 8, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
                 {1, 47, 2, "**********"}, {1, 65, 13, "Folha 01 / 02 - Continua..."}, {2, 25, 65, "415,80"},
                 {2, 26, 2, "112"}, {2, 65, 13, "Folha 02 / 02"}, {2, 47, 3, "1.234,50"}, {2, 61, 2, "4601-02013001"},
                 {2, 37, 8, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"}}},
        {22, 2, {{2, 36, 2, "120"}, {2, 65, 13, "Folha 02 / 02"}}},
        {23, 3, {{2, 35, 2, "118"}, {2, 36, 8, kATransportar}, {2, 65, 13, "Folha 02 / 03 - Continua..."},
                 {3, 26, 2, "119"}, {3, 65, 13, "Folha 03 / 03"}}},
        {0, 1, {{1, 25, 2, ""}, {1, 65, 13, ""}, {1, 47, 3, "1.234,50"}, {1, 69, 71, "004605"}, {1, 60, 2, ""}}},
    };
    int seq = 4601;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.itens);
        Nota n = nota(seq++, c.itens);
        criaNota(n);
        roda(printing::ImpressaoNotaSaidaBrinmora, {n.seq});
        EXPECT_EQ(folhas(), c.folhas);
        confere(c.marcas);
    }
    Nota t = nota(seq++, 2);
    t.titulos = 7;
    criaNota(t);
    roda(printing::ImpressaoNotaSaidaBrinmora, {t.seq});
    confere({{1, 21, 8, "31/01/2027"}, {1, 21, 19, "426,92"}, {1, 21, 60, "01/04/2027"}, {1, 22, 34, "31/05/2027"},
             {1, 23, 8, "30/07/2027"}, {1, 23, 19, "426,92"}, {1, 23, 34, ""}});
}

// Two two-sheet notes in one run each start at sheet 01 / 02.
TEST_F(Brinmora, DuasNotasDeDuasFolhas) {
    criaNota(nota(4601, 13));
    criaNota(nota(4602, 14));
    roda(printing::ImpressaoNotaSaidaBrinmora, {4601, 4602});
    const QString d = tela->RDprint->DumpTrabalhos();
    EXPECT_EQ(d.count(QStringLiteral("Folha 01 / 02 - Continua...")), 2);
    EXPECT_EQ(d.count(QStringLiteral("Folha 02 / 02")), 2);
}

// The SUFRAMA customer's rows print no rate; a public-body sale with no ICMS to discount leaves
// line 59 empty, one with some prints it; three reduced-base rates print at 2/15, then 27/40 twice
// (over each other, as the form has it); a 150-character group observation prints 70, 70 and 10;
// the seal only on the load's first note, its line blank on the other; a kilogram item shows its
// pieces after the description and its weight in the quantity column.
TEST_F(Brinmora, DetalhesDoFormulario) {
    Nota suframa = nota(4601, 2);
    suframa.cliente = 4604;
    suframa.dataEmissao = "2026-12-14";
    criaNota(suframa);
    roda(printing::ImpressaoNotaSaidaBrinmora, {suframa.seq});
    confere({{1, 25, 76, ""}, {1, 25, 8, "CORTE BOVINO RESFRIA - 002"}, {1, 25, 45, "10,500"}});

    executaSql("UPDATE velmo_ven.categoria_pedido SET venda_orgao_publico = 1 WHERE sequencial_categoria_pedido = 209");
    Nota publico = nota(4602, 2);
    criaNota(publico);
    roda(printing::ImpressaoNotaSaidaBrinmora, {publico.seq});
    confere({{1, 59, 2, ""}, {1, 25, 76, "12"}});
    executaSql("UPDATE velmo_ven.produto SET codigo_grupo_icms = 4601;"
               "UPDATE velmo_ven.item_saida_produto SET base_icms = 100;"
               "INSERT INTO velmo_mat.estado (uf, codigo_regiao_uf) VALUES ('PR', 1) ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = 1;"
               "INSERT INTO velmo_ven.item_grupo_icms (codigo_grupo_icms, sequencial_categoria_pedido, destino,"
               " codigo_situacao_tributaria, aliquota, reducao) VALUES (4601, 209, 1, '000', 12, 10)");
    roda(printing::ImpressaoNotaSaidaBrinmora, {publico.seq});
    confere({{1, 59, 2, "Valor do ICMS descontado R$ 21,60"}});

    Nota reduzida = nota(4603, 2);
    criaNota(reduzida);
    executaSql("UPDATE velmo_ven.categoria_pedido SET venda_orgao_publico = 0;"
               "UPDATE velmo_ven.grupo_icms SET observacao = repeat('A', 70) || repeat('B', 70) || repeat('C', 10)"
               " WHERE codigo_grupo_icms = 4601;"
               "INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto,"
               " codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacao)"
               " VALUES (460391, 4603, 1, 5101, 100, 7, 7, 'RED'), (460392, 4603, 1, 5101, 200, 12, 24, 'RED'),"
               " (460393, 4603, 1, 5101, 300, 18, 54, 'RED')");
    executaSql("UPDATE velmo_ven.item_saida_produto SET base_icms = 100; UPDATE velmo_ven.item_grupo_icms SET reducao = 10");
    roda(printing::ImpressaoNotaSaidaBrinmora, {reduzida.seq});
    confere({{1, 59, 2, "Base C.Reduz.7%.R$"}, {1, 59, 15, "100,00"}, {1, 59, 27, "Base C.Reduz.12%.R$|Base C.Reduz.18%.R$"},
             {1, 59, 40, "200,00|    300,00"}, {1, 60, 2, std::string(70, 'A')},
             {1, 61, 2, std::string(70, 'B')}, {1, 62, 2, "CCCCCCCCCC"}, {1, 63, 2, "4601-02013001"}});

    // A load of two notes: the seal on the first by loading order only.
    Nota primeira = nota(4604, 2), segunda = nota(4605, 2);
    criaNota(primeira);
    criaNota(segunda);
    executaSql("UPDATE velmo_ven.romaneio SET numero_lacre = '778899' WHERE sequencial_romaneio = 4604;"
               "UPDATE velmo_ven.pedido SET sequencial_romaneio = 4604, ordem_carregamento = sequencial_pedido - 4603"
               " WHERE sequencial_pedido IN (4604, 4605);"
               "UPDATE velmo_mat.nota_saida SET sequencial_romaneio = 4604 WHERE sequencial_nota_saida = 4605");
    roda(printing::ImpressaoNotaSaidaBrinmora, {primeira.seq, segunda.seq});
    const QString d = tela->RDprint->DumpTrabalhos();
    EXPECT_EQ(d.count(QStringLiteral("NUMERO DO LACRE..........:  778899")), 1);
    EXPECT_EQ(em(1, 27, 8), QString());
    EXPECT_EQ(em(1, 58, 35), QStringLiteral("Seq.002"));
}

// Caltrevo's golden page set: 21 rows (two pages) with three titles, a foreign customer's second
// page; 20 rows one page, 40 exactly two; no rows: the list from line 77.
TEST_F(Brinmora, Caltrevo) {
    Nota a = nota(4601, 21);
    a.titulos = 3;
    a.cliente = 4603;
    criaNota(a);
    roda(printing::ImpressaoNotaSaidaCaltrevo, {a.seq});
    confereGabarito(QStringLiteral("caltrevo.dump"), tela->RDprint->DumpTrabalhos());
    ASSERT_EQ(folhas(), 2u);
    confere({{1, 25, 52, "426,92"}, {1, 25, 90, "31/01/2027"}, {1, 25, 120, "426,92"}, {1, 26, 52, "426,92"},
             {1, 26, 90, "01/04/2027"}, {1, 15, 110, "00.000.000/0000-0        0"}, {2, 15, 110, "00.000.000/0000-00"},
             {1, 52, 8, kATransportar}, {1, 89, 153, "01 / 02"}, {1, 60, 3, "**********"},
             {2, 32, 8, kDeTransporte}, {2, 33, 1, "120"}, {2, 89, 153, "02 / 02"},
             {2, 72, 90, "520,50"}, {1, 90, 151, "004601"}, {2, 90, 151, "004601"}, {2, 78, 2, "4601-02013001"}});
    const struct {
        int itens;
        std::size_t folhas;
        std::vector<brinmorateste::Marca> marcas;
    } casos[] = {
        {20, 1, {{1, 51, 1, "120"}, {1, 89, 153, ""}, {1, 77, 2, "4601-02013001"}}},
        {40, 2, {{2, 52, 1, "120"}, {2, 53, 8, ""}, {2, 89, 153, "02 / 02"}}},
        {0, 1, {{1, 32, 1, ""}, {1, 89, 153, ""}, {1, 77, 2, ""}, {1, 60, 3, "1.234,50"}}},
    };
    int seq = 4602;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.itens);
        Nota n = nota(seq++, c.itens);
        criaNota(n);
        roda(printing::ImpressaoNotaSaidaCaltrevo, {n.seq});
        EXPECT_EQ(folhas(), c.folhas);
        confere(c.marcas);
    }
}

// Marking: a note already printed reprints unchanged; series "1" without the company's note
// numbering, the company's series with it; a preview closed without printing leaves the note as
// it was, and one printed from the preview is marked; the screen's printer keeps its own preview
// choice for the routines it serves next.
TEST_F(Brinmora, MarcacaoDepoisDeImpresso) {
    Nota impressa = nota(4601, 2);
    impressa.situacao = "I";
    criaNota(impressa);
    executaSql("UPDATE velmo_mat.nota_saida SET serie = '7' WHERE sequencial_nota_saida = 4601");
    roda(printing::ImpressaoNotaSaidaCaltrevo, {impressa.seq});
    EXPECT_EQ(situacao(impressa.seq), "I/7/false");

    executaSql("UPDATE velmo_ven.parametros SET controla_numeracao_nota = 1, serie = '3' WHERE codigo_empresa = 1");
    Nota serie = nota(4602, 2);
    criaNota(serie);
    roda(printing::ImpressaoNotaSaidaBrinmora, {serie.seq});
    EXPECT_EQ(situacao(serie.seq), "I/3/true");

    Nota previa = nota(4603, 2);
    criaNota(previa);
    velmo::LimpaClausulaIn(0);
    velmo::InsereClausulaIn(0, (long long)previa.seq);
    confirmaSetup(script, true);
    fechaPrevia(script);
    printing::VariavelNotaFaturada variavel;
    variavel = tela.get();
    printing::ImpressaoNotaSaidaCaltrevo(&variavel);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(valor("SELECT n.situacao || '/' || (p.data_impressao_nota IS NULL) FROM velmo_mat.nota_saida n JOIN velmo_ven.pedido p"
                    " ON p.sequencial_pedido = n.sequencial_pedido WHERE n.sequencial_nota_saida = 4603"),
              "G/true");

    confirmaSetup(script, true);
    script.ExpectModal(QStringLiteral("PreviewImpressora"), [](platform::ui::Form& f) {
        static_cast<platform::print::PreviewImpressoraMatricial&>(f).B_Imprime->Press();
    });
    printing::ImpressaoNotaSaidaCaltrevo(&variavel);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(situacao(previa.seq), "I/3/true");
    // The forced preview was the form's: the screen's printer has its own choice back.
    EXPECT_FALSE(tela->RDprint->OpcoesPreview.Preview);
}
