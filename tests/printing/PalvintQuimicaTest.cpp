// Palvint Quimica's form, reached through the Palvint export for company 6's notes: fifteen rows on
// the first sheet, the seal rows without a number left out, the IPI columns, its own group
// observations, the due dates, and the print dialog asked once for all of the company's notes.
#include <gtest/gtest.h>

#include "NotaSaidaTeste.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Abort.h"
#include "printing/U_ImpressaoNotaSaida.h"

using namespace notateste;

namespace quimicateste {

struct Marca {
    std::size_t folha;
    int linha, coluna;
    const char* texto;  // "*": anything but empty
};

class PalvintQuimica : public NotaSaidaTeste {
protected:
    using Marca = quimicateste::Marca;
    void SetUp() override {
        NotaSaidaTeste::SetUp();
        executaSql("INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (6, 'Palvint Quimica', 'FRIG');"
                   "INSERT INTO velmo_ven.parametros (codigo_empresa, imprime_frete_nota, utiliza_selo_fiscal, serie) VALUES (6, 0, 0, '3')");
    }
    Nota nota(int seq, int itens) {
        Nota n;
        n.seq = n.numero = seq;
        n.empresa = 6;
        n.itens = itens;
        return n;
    }
    void roda(std::initializer_list<int> notas, bool confirma = true) {
        velmo::LimpaClausulaIn(0);
        for (int n : notas) velmo::InsereClausulaIn(0, (long long)n);
        script.Expect(QStringLiteral("PrintDialog"), {}, confirma);
        printing::VariavelNotaFaturada variavel;
        variavel = tela.get();
        printing::ImpressaoNotaSaidaPalvint(&variavel);
        EXPECT_TRUE(script.Done());
    }
    QString em(std::size_t folha, int linha, int coluna) const { return naFolha(tela->RDprint, folha, linha, coluna); }
    std::size_t folhas() const { return tela->RDprint->Paginas().size(); }
    void confere(const std::vector<Marca>& marcas) {
        for (const Marca& m : marcas) {
            const QString t = em(m.folha, m.linha, m.coluna);
            if (std::string(m.texto) == "*")
                EXPECT_FALSE(t.isEmpty()) << m.folha << "/" << m.linha << "/" << m.coluna;
            else
                EXPECT_EQ(t.toStdString(), m.texto) << m.folha << "/" << m.linha << "/" << m.coluna;
        }
    }
};

}  // namespace quimicateste

using quimicateste::PalvintQuimica;

// Fifteen rows on the first sheet, fourteen below the brought-forward line on the others; a seal
// row without a number is left out and not counted; an observation row counts once.
TEST_F(PalvintQuimica, FolhasDoCorpo) {
    const struct {
        const char* caso;
        int itens;
        const char* corpo;
        const char* lacre;
        std::size_t folhas;
        std::vector<quimicateste::Marca> marcas;
    } casos[] = {
        {"15 linhas e um lacre sem numero", 15, "", ".", 1,
         {{1, 20, 6, "101"}, {1, 34, 6, "*"}, {1, 35, 2, "NCM:"}, {1, 35, 28, ""}, {1, 56, 45, ""}, {1, 20, 135, "12"},
          {1, 20, 22, "CORTE BOVINO RESFRIADO NUMERO 1 EMBALADO"}, {1, 4, 108, "XX"}, {1, 62, 142, "004601"}}},
        {"16 linhas", 16, "", "", 2,
         {{1, 34, 6, "*"}, {1, 35, 28, "A TRANSPORTAR....    567,00"}, {1, 56, 3, "Folha 01 / 02 - Continua..."},
          {1, 44, 100, "**"}, {1, 61, 31, "Cliente: 4601 - ACOUGUE BOM PRECO"},
          {2, 20, 10, "DE TRANSPORTE .....  567,00"}, {2, 21, 6, "*"}, {2, 22, 2, "NCM:"}, {2, 56, 45, "Folha 02 / 02"}}},
        {"29 linhas", 29, "", "", 2, {{2, 34, 6, "*"}, {2, 35, 2, "NCM:"}}},
        {"30 linhas", 30, "", "", 3, {{2, 56, 3, "Folha 02 / 03 - Continua..."}, {3, 56, 45, "Folha 03 / 03"}}},
        {"14 linhas e uma observacao de tres linhas", 14, "UM\rDOIS\rTRES", "", 1,
         {{1, 34, 3, "UM"}, {1, 35, 3, "DOIS"}, {1, 36, 3, "TRES"}, {1, 37, 2, "NCM:"}}},
    };
    int seq = 4601;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Nota n = nota(seq++, c.itens);
        n.corpo = c.corpo;
        criaNota(n);
        if (*c.lacre)
            executaSql("UPDATE velmo_ven.romaneio SET numero_lacre = '" + std::string(c.lacre) +
                       "' WHERE sequencial_romaneio = " + std::to_string(n.seq));
        roda({n.seq});
        EXPECT_EQ(folhas(), c.folhas);
        confere(c.marcas);
        for (const auto& p : tela->RDprint->Paginas())
            for (const auto& o : p.ocorrencias) EXPECT_NE(o.tipo, platform::print::Ocorrencia::CortadoLargura) << o.texto.toStdString();
    }
}

// The guideline title below one summary row, on line 52 without one; the due dates: all of them
// when the first date's titles are not the first ones, else only the first.
TEST_F(PalvintQuimica, ResumoPautaEVencimentos) {
    executaSql("INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, descricao) VALUES (4601, 'PAUTA');"
               "UPDATE velmo.config_velmo SET tabela_pauta = 4601;"
               "INSERT INTO velmo_ven.item_tabela_preco (sequencial_tabela_preco, sequencial_produto, preco)"
               " SELECT 4601, 4600 + g, 25 FROM generate_series(1, 20) g");
    Nota n = nota(4601, 3);
    n.titulos = 3;
    criaNota(n);
    roda({n.seq});
    confere({{1, 51, 3, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"}, {1, 52, 2, "5101"},
             {1, 53, 2, "Pauta Fiscal:   Produto   Base Calculo   ICMS"}, {1, 54, 16, "101"},
             {1, 56, 5, "Data Vencimento: 31/01/2027"}});
    executaSql("DELETE FROM velmo_fis.tributacao_saida WHERE tipo_imposto = 1;"
               "UPDATE velmo_fin.titulo_receber SET data_vencimento = DATE '2027-06-01' WHERE sequencial_titulo_receber = 46011;"
               "UPDATE velmo_mat.nota_saida SET situacao = 'G'");
    roda({n.seq});
    confere({{1, 52, 2, "Pauta Fiscal:   Produto   Base Calculo   ICMS"}, {1, 53, 16, "101"},
             {1, 56, 5, "Data Vencimento: 02/03/2027 / 01/04/2027 / 01/06/2027"}});
}

// A customer abroad: "00.000.000/0000-00", "ISENTO" and the contract, without summary, guideline
// rows or due dates. A group observation of 150 characters takes one line; the ninth pair of the
// classification table is not printed; a note without rows has "NCM: " on line 20 and one sheet.
TEST_F(PalvintQuimica, ExteriorObservacaoENcm) {
    executaSql("INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm)"
               " SELECT 4600 + g, '0201300' || g FROM generate_series(1, 9) g;"
               "UPDATE velmo_ven.produto SET codigo_classificacao_fiscal = 4600 + (sequencial_produto - 4601) % 9 + 1;"
               "UPDATE velmo_ven.grupo_icms SET observacao = repeat('O', 150) WHERE codigo_grupo_icms = 4601");
    Nota e = nota(4601, 10);
    e.cliente = 4603;
    e.titulos = 2;
    e.gruposObservacao = 1;
    criaNota(e);
    executaSql("UPDATE velmo_ven.pedido SET id_contrato = 20260042, observacao_nota = 'EMBARQUE' WHERE sequencial_pedido = 4601");
    roda({e.seq});
    confere({{1, 12, 105, "00.000.000/0000-00"}, {1, 16, 106, "ISENTO"}, {1, 50, 60, "20260042"}, {1, 51, 2, "EMBARQUE"},
             {1, 56, 5, ""}, {1, 36, 3, std::string(150, 'O').c_str()}, {1, 37, 3, ""},
             {1, 57, 3, "4601-02013001"}, {1, 58, 50, "4608-02013008"}});
    EXPECT_FALSE(tela->RDprint->Dump().contains(QStringLiteral("Nat. Op.")));
    EXPECT_FALSE(tela->RDprint->Dump().contains(QStringLiteral("Pauta Fiscal")));
    EXPECT_FALSE(tela->RDprint->Dump().contains(QStringLiteral("4609-")));

    Nota vazia = nota(4602, 0);
    criaNota(vazia);
    roda({vazia.seq});
    EXPECT_EQ(folhas(), 1u);
    EXPECT_EQ(em(1, 20, 2), QStringLiteral("NCM:"));
}

// The print dialog not confirmed: no job opens and no statement marks (the selection is the
// test's own).
TEST_F(PalvintQuimica, DialogoCanceladoNaoEscreve) {
    Nota n = nota(4601, 3);
    criaNota(n);
    db->log().keepSent = true;
    const std::size_t antes = db->log().sent().size();
    roda({n.seq}, false);
    for (std::size_t i = antes; i < db->log().sent().size(); ++i) {
        const QByteArray sql = db->log().sent()[i].sql.trimmed().toUpper();
        EXPECT_FALSE(sql.startsWith("UPDATE") || sql.startsWith("CALL")) << sql.toStdString();
    }
    EXPECT_TRUE(tela->RDprint->Paginas().empty());
    EXPECT_EQ(valor("SELECT situacao FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 4601"), "G");
}

TEST_F(PalvintQuimica, Gabarito) {
    Nota n = nota(4601, 16);
    n.titulos = 2;
    n.gruposObservacao = 1;
    n.corpo = "PRODUTO QUIMICO\rMANUSEAR COM CUIDADO";
    criaNota(n);
    // Two summary rows: the guideline title, on line 52, prints over the second (the form's place).
    executaSql("INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao) VALUES (5102, 'S', 'REVENDA');"
               "INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto,"
               " codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado) VALUES (46019, 4601, 1, 5102, 100, 12, 12);"
               "INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, descricao) VALUES (4601, 'PAUTA');"
               "UPDATE velmo.config_velmo SET tabela_pauta = 4601;"
               "INSERT INTO velmo_ven.item_tabela_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (4601, 4602, 25)");
    roda({n.seq});
    const QString d = tela->RDprint->DumpTrabalhos();
    EXPECT_TRUE(d.contains(QStringLiteral("! sobreposto L052"))) << d.toStdString();
    confereGabarito(QStringLiteral("palvint_quimica.dump"), d);
}
