// Mirvosa's form: the stored number, the sheets of a long body with the carried total and the
// sheet count, the blocks below the body, the marking, and the print dialog.
#include <gtest/gtest.h>

#include "NotaSaidaTeste.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Errors.h"
#include "printing/LayoutNotaSaida.h"
#include "printing/U_ImpressaoNotaSaida.h"

using namespace notateste;

namespace mirvosateste {

class Mirvosa : public NotaSaidaTeste {
protected:
    void roda(std::initializer_list<int> notas, bool confirma = true) {
        velmo::LimpaClausulaIn(0);
        for (int n : notas) velmo::InsereClausulaIn(0, (long long)n);
        script.Expect(QStringLiteral("PrintDialog"), {}, confirma);
        printing::VariavelNotaFaturada variavel;
        variavel = tela.get();
        printing::ImpressaoNotaSaidaMirvosa(&variavel);
        EXPECT_TRUE(script.Done());
    }
    QString em(std::size_t folha, int linha, int coluna) const { return naFolha(tela->RDprint, folha, linha, coluna); }
    std::size_t folhas() const { return tela->RDprint->Paginas().size(); }
};

}  // namespace mirvosateste

using mirvosateste::Mirvosa;

// Seventeen rows a first sheet and sixteen a continued one: the carry line below the last row,
// the struck-out boxes and "Folha nn / nn - Continua..." at the foot, the brought-forward line
// on line 19 of the next sheet; the last sheet's count after the additional data.
TEST_F(Mirvosa, FolhasDoCorpo) {
    struct Marca {
        std::size_t folha;
        int linha, coluna;
        const char* texto;  // "*": anything but empty
    };
    const struct {
        const char* caso;
        int itens;
        std::size_t folhas;
        std::vector<Marca> marcas;
    } casos[] = {
        {"17 linhas numa folha", 17, 1,
         {{1, 19, 2, "*"}, {1, 35, 2, "*"}, {1, 36, 28, ""}, {1, 39, 12, ""}, {1, 55, 1, "5101"}, {1, 42, 138, "1.234,50"}}},
        {"18 linhas", 18, 2,
         {{1, 35, 2, "*"}, {1, 36, 28, "A TRANSPORTAR....    642,60"}, {1, 42, 12, "******"}, {1, 47, 94, "**"},
          {1, 51, 142, "*******"}, {1, 39, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
          {1, 59, 2, "Folha 01 / 02 - Continua..."}, {1, 63, 144, "004602"}, {1, 16, 10, "*"},
          {2, 19, 10, "DE TRANSPORTE .....  642,60"}, {2, 20, 2, "*"}, {2, 21, 2, ""}, {2, 11, 148, "15/12/2026"},
          {2, 11, 146, ""}, {2, 16, 10, ""}, {2, 3, 144, "004602"}, {2, 39, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
          {2, 42, 12, "1.234,50"}, {2, 56, 2, "Folha 02 / 02"}, {2, 57, 1, "4601-02013001"}}},
        {"34 linhas: a estimativa de duas folhas quebra duas vezes", 34, 3,
         {{2, 35, 2, "*"}, {2, 36, 28, "*"}, {2, 59, 2, "Folha 02 / 02 - Continua..."}, {3, 19, 10, "*"}, {3, 20, 2, "*"},
          {3, 56, 2, "Folha 02 / 02"}}},
    };
    executaSql("INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm)"
               " SELECT 4600 + g, '0201300' || g FROM generate_series(1, 9) g;"
               "UPDATE velmo_ven.produto SET codigo_classificacao_fiscal = 4600 + (sequencial_produto - 4601) % 9 + 1");
    int seq = 4601;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Nota n;
        n.seq = n.numero = seq++;
        n.itens = c.itens;
        criaNota(n);
        roda({n.seq});
        EXPECT_EQ(folhas(), c.folhas);
        for (const Marca& m : c.marcas) {
            const QString t = em(m.folha, m.linha, m.coluna);
            if (std::string(m.texto) == "*")
                EXPECT_FALSE(t.isEmpty()) << m.folha << "/" << m.linha << "/" << m.coluna;
            else
                EXPECT_EQ(t.toStdString(), m.texto) << m.folha << "/" << m.linha << "/" << m.coluna;
        }
    }
}

// A running total still 0 at a break: no brought-forward line, and the next sheet holds 17 rows
// again. Body text whose line breaks outrun the estimate goes on to a further sheet, never into
// the blocks below the body.
TEST_F(Mirvosa, TotalZeroETextoAlemDaEstimativa) {
    Nota zero;
    zero.itens = 35;
    criaNota(zero);
    executaSql("UPDATE velmo_ven.item_saida_produto SET valor_unitario = 0");
    roda({zero.seq});
    EXPECT_EQ(folhas(), 3u);
    EXPECT_EQ(em(1, 36, 28), QStringLiteral("A TRANSPORTAR....    0,00"));
    EXPECT_EQ(em(2, 19, 10), QString());
    EXPECT_FALSE(em(2, 19, 2).isEmpty());
    EXPECT_FALSE(em(2, 35, 2).isEmpty());
    EXPECT_EQ(em(2, 36, 28), QStringLiteral("A TRANSPORTAR....    0,00"));
    EXPECT_FALSE(em(3, 19, 2).isEmpty());

    QString corpo;
    for (int i = 0; i < 40; ++i) corpo += QStringLiteral("A\r\n");
    const std::string texto = corpo.toStdString();
    Nota longa;
    longa.seq = longa.numero = 4602;
    longa.itens = 17;
    longa.corpo = texto.c_str();
    criaNota(longa);
    roda({longa.seq});
    // 17 items and 40 lines of text: 17 + 16 + 16 on three sheets, the last 8 on a fourth (lines 20
    // to 27 below the brought-forward line), where the estimate allowed two breaks.
    EXPECT_EQ(folhas(), 4u);
    for (std::size_t f = 1; f <= 3; ++f) {
        EXPECT_TRUE(em(f, 36, 28).startsWith(QStringLiteral("A TRANSPORTAR"))) << f;
        for (int linha = 37; linha <= 52; ++linha) EXPECT_EQ(em(f, linha, 1), QString()) << f << "/" << linha;
    }
    EXPECT_EQ(em(3, 59, 2), QStringLiteral("Folha 03 / 02 - Continua..."));
    EXPECT_EQ(em(4, 20, 1), QStringLiteral("A"));
    EXPECT_EQ(em(4, 27, 1), QStringLiteral("A"));
    EXPECT_EQ(em(4, 28, 1), QString());
}

// The rows and blocks: a kilogram item's weight and pieces, another unit's quantity (none when
// 0), the carrier's registration as stored when it is ".", the observations only when the
// products total differs from the ICMS base, the order's observation for a customer abroad and
// at most eight NCM pairs.
TEST_F(Mirvosa, LinhasEBlocos) {
    executaSql("INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm)"
               " SELECT 4600 + g, '0201300' || g FROM generate_series(1, 9) g;"
               "UPDATE velmo_ven.produto SET codigo_classificacao_fiscal = 4600 + (sequencial_produto - 4601) % 9 + 1");
    Nota n;
    n.itens = 10;
    n.gruposObservacao = 1;
    n.cgcTransportadora = ".";
    criaNota(n);
    executaSql("UPDATE velmo_ven.item_saida_produto SET codigo_unidade_medida = 'CX' WHERE id_item_saida_produto IN (460102, 460103);"
               "UPDATE velmo_ven.item_saida_produto SET quantidade = 0 WHERE id_item_saida_produto = 460103;"
               "UPDATE velmo_mat.nota_saida SET total_produtos = 1300 WHERE sequencial_nota_saida = 4601");
    roda({n.seq});
    const struct {
        int linha, coluna;
        const char* texto;
    } marcas[] = {
        // In product order: items 2 and 3 by the box (quantity 2 and 0), then item 4 by the kilo.
        {19, 14, "CORTE BOVINO RESFRIADO NUMERO 2 EMBALADO"}, {19, 94, "002"}, {19, 91, ""},
        {20, 94, ""}, {20, 91, ""}, {21, 14, "CORTE BOVINO RESFRIADO NUMERO 4 EMBALADO - 002"}, {21, 91, "42,000"},
        {21, 94, ""}, {19, 106, "18,9000"}, {19, 126, "37,80"},
        {47, 128, "."}, {37, 1, "PRIMEIRA OBSERVACAO DO GRUPO DE ICMS QUE OCUPA MAIS DE UMA LINHA DA AREA DE DADOS ADICIONAIS DA NOTA"},
        {54, 1, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"},
        {57, 1, "4601-02013001"}, {57, 50, "4604-02013004"}, {58, 50, "4608-02013008"}, {59, 1, ""}, {56, 1, ""},
    };
    for (const auto& m : marcas) EXPECT_EQ(em(1, m.linha, m.coluna).toStdString(), m.texto) << m.linha << "/" << m.coluna;
    EXPECT_FALSE(tela->RDprint->Dump().contains(QStringLiteral("4609-")));

    Nota exterior;
    exterior.seq = exterior.numero = 4602;
    exterior.cliente = 4603;
    criaNota(exterior);
    executaSql("UPDATE velmo_ven.pedido SET observacao_nota = rpad('ENTREGAR NA DOCA ' || chr(13) || chr(10) || 'DOIS', 100, 'Y')"
               " WHERE sequencial_pedido = 4602");
    roda({exterior.seq});
    EXPECT_EQ(em(1, 37, 1), QString());
    EXPECT_EQ(em(1, 54, 1).size(), 79);
    EXPECT_TRUE(em(1, 54, 1).startsWith(QStringLiteral("ENTREGAR NA DOCA ")));
    EXPECT_FALSE(em(1, 55, 1).isEmpty());
    EXPECT_FALSE(tela->RDprint->Dump().contains(QStringLiteral("Nat. Op.")));
    EXPECT_EQ(em(1, 60, 1), QStringLiteral("4601-02013001"));
    // A foreign customer's contract number, beside the order number; none leaves the place empty.
    EXPECT_EQ(em(1, 52, 60), QString());
    executaSql("UPDATE velmo_ven.pedido SET id_contrato = 774411 WHERE sequencial_pedido = 4602");
    roda({exterior.seq});
    EXPECT_EQ(em(1, 52, 60), QStringLiteral("774411"));
    roda({n.seq});
    EXPECT_EQ(em(1, 52, 60), QString());
}

// The form prints the stored number and marks state and series (the company's when it numbers
// by its own series); a second run marks again and the number never changes. Two notes of a
// run count their sheets from 01. An unconfirmed print dialog prints and writes nothing.
TEST_F(Mirvosa, MarcacaoEFolhasPorNota) {
    executaSql("UPDATE velmo_ven.parametros SET controla_numeracao_nota = 1, serie = '7' WHERE codigo_empresa = 1");
    for (int s : {4601, 4602}) {
        Nota n;
        n.seq = s;
        n.numero = s + 1000;
        n.itens = 18;
        n.situacao = s == 4601 ? "I" : "G";
        criaNota(n);
    }
    executaSql("UPDATE velmo_mat.nota_saida SET serie = 'X'");
    roda({4601, 4602}, false);
    EXPECT_EQ(tela->RDprint->DumpTrabalhos(), QString());
    EXPECT_EQ(valor("SELECT string_agg(situacao || serie, ',' ORDER BY sequencial_nota_saida) FROM velmo_mat.nota_saida"), "IX,GX");

    roda({4601, 4602});
    EXPECT_EQ(tela->RDprint->DumpTrabalhos().count(QStringLiteral("Folha 01 / 02 - Continua...")), 2);
    EXPECT_EQ(valor("SELECT string_agg(situacao || serie || nota_saida, ',' ORDER BY sequencial_nota_saida)"
                    " FROM velmo_mat.nota_saida"),
              "I75601,I75602");
    EXPECT_EQ(valor("SELECT count(*) FROM velmo_ven.pedido WHERE data_impressao_nota IS NOT NULL"), "2");
    EXPECT_EQ(valor("SELECT count(*) FROM velmo_mat.nota_saida_sequencia"), "0");
    EXPECT_EQ(tela->numero_nota_inicial, 5602);

    executaSql("UPDATE velmo_ven.parametros SET controla_numeracao_nota = 0 WHERE codigo_empresa = 1");
    roda({4602});
    EXPECT_EQ(valor("SELECT situacao || serie || nota_saida FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 4602"),
              "I15602");
}

// A note of three sheets.
TEST_F(Mirvosa, Gabarito) {
    Nota n;
    n.itens = 30;
    n.frete = 45.8;
    n.corpo = "MERCADORIA TRANSPORTADA SOB REFRIGERAÇÃO\r\nENTRE ZERO E QUATRO GRAUS";
    n.gruposObservacao = 1;
    n.titulos = 2;
    criaNota(n);
    executaSql("INSERT INTO velmo_mat.desconto_nota_saida VALUES (4601, 4601, 'PR', 2, 25.5);"
               "UPDATE velmo_mat.nota_saida SET total_produtos = 1300 WHERE sequencial_nota_saida = 4601");
    roda({n.seq});
    EXPECT_GE(folhas(), 2u);
    confereGabarito(QStringLiteral("mirvosa.dump"), tela->RDprint->DumpTrabalhos());
}

// A foreign customer's note: the contract number and the order's observation in the
// additional data.
TEST_F(Mirvosa, GabaritoExterior) {
    Nota n;
    n.cliente = 4603;
    n.itens = 4;
    criaNota(n);
    executaSql("UPDATE velmo_ven.pedido SET id_contrato = 20260042, observacao_nota = 'EMBARQUE NO PORTO DE SANTOS'"
               " WHERE sequencial_pedido = 4601");
    roda({n.seq});
    confereGabarito(QStringLiteral("mirvosa_exterior.dump"), tela->RDprint->DumpTrabalhos());
}

// The run never ends work its caller left open: inside an open transaction it refuses before
// anything is asked, printed or marked, and the caller's transaction stays as it was.
TEST_F(Mirvosa, RecusaComecarDentroDeUmaTransacaoAberta) {
    Nota n;
    criaNota(n);
    velmo::LimpaClausulaIn(0);
    velmo::InsereClausulaIn(0, (long long)n.seq);
    db->startTransaction();
    db->exec("UPDATE velmo_mat.nota_saida SET marca = 'ABERTA' WHERE sequencial_nota_saida = 4601");
    printing::VariavelNotaFaturada variavel;
    variavel = tela.get();
    try {
        printing::ImpressaoNotaSaidaMirvosa(&variavel);
        ADD_FAILURE() << "printed inside an open transaction";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A impressão das notas não pode começar com uma transação em aberto. Nada foi impresso."));
    }
    EXPECT_TRUE(db->inTransaction());
    EXPECT_TRUE(tela->RDprint->Paginas().empty());
    db->rollback();
    EXPECT_EQ(valor("SELECT situacao || '/' || COALESCE(marca, '') FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 4601"),
              "G/BOI GORDO");
}
