// The Palvint forms: the first sheet of fourteen rows and the further ones of thirteen below the
// brought-forward line, the struck-out boxes and the sheet count, the fiscal blocks by the
// customer's country, the port and the series checked before a note's job opens, the marking
// with the company's series, and the notes of company 6 on the Quimica form in the same call.
#include <gtest/gtest.h>

#include <QSettings>

#include <libpq-fe.h>

#include "NotaSaidaTeste.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "printing/LayoutNotaSaida.h"
#include "printing/U_ImpressaoNotaSaida.h"

using namespace notateste;

namespace palvintteste {

struct Marca {
    std::size_t folha;
    int linha, coluna;
    const char* texto;  // "*": anything but empty
};

class Palvint : public NotaSaidaTeste {
protected:
    using Marca = palvintteste::Marca;
    void SetUp() override {
        NotaSaidaTeste::SetUp();
        executaSql("INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (6, 'Palvint Quimica', 'FRIG');"
                   "INSERT INTO velmo_ven.parametros (codigo_empresa, imprime_frete_nota, utiliza_selo_fiscal, serie) VALUES (6, 0, 0, '3');"
                   "UPDATE velmo_ven.parametros SET serie = '2' WHERE codigo_empresa = 1;"
                   "INSERT INTO velmo_ven.tipo_faturamento (id_tipo_faturamento, porta_impressora) VALUES (3, 'LPT2'), (4, 'LPT3'), (5, 'LPT4')");
        for (const char* porta : {"LPT2", "LPT3", "LPT4"})
            QSettings().setValue(QStringLiteral("Impressao/Destinos/") + QLatin1String(porta),
                                 pasta.filePath(QLatin1String(porta) + QStringLiteral(".prn")));
    }
    // Runs the export's routine on the notes, as the invoiced-notes screen calls it; a refusal's
    // silent abort passes on to the screen.
    bool roda(std::initializer_list<int> notas) {
        velmo::LimpaClausulaIn(0);
        for (int n : notas) velmo::InsereClausulaIn(0, (long long)n);
        printing::VariavelNotaFaturada variavel;
        variavel = tela.get();
        try {
            printing::ImpressaoNotaSaidaPalvint(&variavel);
        } catch (const rtl::EAbort&) {
            return false;
        }
        EXPECT_TRUE(script.Done());
        return true;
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
    void ncmPorProduto(int pares) {
        executaSql("INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm)"
                   " SELECT 4600 + g, '0201300' || g FROM generate_series(1, 9) g;"
                   "UPDATE velmo_ven.produto SET codigo_classificacao_fiscal = 4600 + (sequencial_produto - 4601) % " +
                   std::to_string(pares) + " + 1");
    }
    std::string situacoes() {
        return valor("SELECT string_agg(sequencial_nota_saida || situacao || serie, ',' ORDER BY sequencial_nota_saida)"
                     " FROM velmo_mat.nota_saida");
    }
};

}  // namespace palvintteste

using palvintteste::Palvint;

// Fourteen rows on the first sheet, thirteen on each further one below the brought-forward line;
// the sheets are 1 + (rows - 14) / 13 rounded up, and only a note of several sheets carries the
// sheet count and the authorisation text.
TEST_F(Palvint, FolhasDoCorpo) {
    const struct {
        const char* caso;
        int itens;
        std::size_t folhas;
        std::vector<Marca> marcas;
    } casos[] = {
        {"14 linhas numa folha", 14, 1,
         {{1, 20, 2, "101"}, {1, 33, 2, "*"}, {1, 34, 2, "NCM:"}, {1, 34, 28, ""}, {1, 36, 88, ""}, {1, 56, 2, ""},
          {1, 39, 138, "1.234,50"}, {1, 17, 10, "ESTA NF ACOMPANHA SELO FISCAL N. 00012345"}}},
        {"15 linhas", 15, 2,
         {{1, 33, 2, "*"}, {1, 34, 28, "A TRANSPORTAR....    529,20"}, {1, 39, 12, "******"}, {1, 44, 98, "**"},
          {1, 48, 142, "*******"}, {1, 36, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
          {1, 56, 2, "Folha 01 / 02 - Continua..."}, {1, 61, 30, "Cliente: 4601 - ACOUGUE BOM PRECO"},
          {1, 61, 95, "Valor Total: 1.280,75"}, {1, 62, 144, "004602"},
          {2, 20, 10, "DE TRANSPORTE .....  529,20"}, {2, 21, 2, "*"}, {2, 22, 2, "NCM:"}, {2, 17, 10, ""},
          {2, 4, 144, "004602"}, {2, 12, 148, "15/12/2026"}, {2, 36, 88, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
          {2, 39, 12, "1.234,50"}, {2, 56, 2, "Folha 02 / 02"}}},
        {"27 linhas: duas folhas", 27, 2, {{2, 33, 2, "*"}, {2, 34, 2, "NCM:"}, {2, 34, 28, ""}, {2, 56, 2, "Folha 02 / 02"}}},
        {"28 linhas: tres folhas", 28, 3,
         {{1, 56, 2, "Folha 01 / 03 - Continua..."}, {2, 34, 28, "A TRANSPORTAR....    1.001,70"},
          {2, 56, 2, "Folha 02 / 03 - Continua..."}, {3, 20, 10, "DE TRANSPORTE .....  1.001,70"}, {3, 21, 2, "*"},
          {3, 56, 2, "Folha 03 / 03"}}},
    };
    int seq = 4601;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Nota n;
        n.seq = n.numero = seq++;
        n.itens = c.itens;
        criaNota(n);
        ASSERT_TRUE(roda({n.seq}));
        EXPECT_EQ(folhas(), c.folhas);
        confere(c.marcas);
        for (const auto& p : tela->RDprint->Paginas())
            for (const auto& o : p.ocorrencias) EXPECT_NE(o.tipo, platform::print::Ocorrencia::CortadoLargura) << o.texto.toStdString();
    }
}

// A customer abroad: "00.000.000/0000-00" and "ISENTO" for person type "E" only, and the export
// block (contract, the order's note in three pieces of 73, the quotation) in place of the summary
// and the guideline rows.
TEST_F(Palvint, ClienteExterior) {
    executaSql("INSERT INTO velmo_fin.indice (codigo_indice, descricao) VALUES (4601, 'DOLAR');"
               "INSERT INTO velmo_ven.ordem_venda (id_ordem_venda, descricao, codigo_moeda) VALUES (4601, 'OV', 4601);"
               "INSERT INTO velmo_ven.invoice (id_invoice, numero_invoice, id_ordem_venda) VALUES (4601, 'INV-1', 4601);");
    const struct {
        const char* caso;
        int observacao;
        std::vector<Marca> marcas;
    } casos[] = {
        {"nota de 200", 200, {{1, 50, 2, "*"}, {1, 51, 2, "*"}, {1, 52, 2, "*"}}},
        {"nota de 73", 73, {{1, 50, 2, "*"}, {1, 51, 2, ""}, {1, 52, 2, ""}}},
    };
    int seq = 4601;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Nota n;
        n.seq = n.numero = seq++;
        n.cliente = 4603;
        n.itens = 4;
        criaNota(n);
        const std::string s = std::to_string(n.seq);
        executaSql("UPDATE velmo_ven.pedido SET id_contrato = 20260042, observacao_nota = repeat('X', " +
                   std::to_string(c.observacao) + ") WHERE sequencial_pedido = " + s +
                   "; INSERT INTO velmo_ven.container (id_container, sequencial_pedido, id_invoice, valor_taxa_cambio) VALUES (" + s +
                   ", " + s + ", 4601, 5.4321); INSERT INTO velmo_ven.container_produto (id_container_produto, id_container) VALUES (" +
                   s + ", " + s + ")");
        ASSERT_TRUE(roda({n.seq}));
        confere(c.marcas);
        confere({{1, 12, 104, "00.000.000/0000-00"}, {1, 16, 106, "ISENTO"}, {1, 49, 60, "20260042"},
                 {1, 53, 2, "COTACAO DOLAR R$5,432"}, {1, 50, 2, c.observacao == 73 ? "*" : "*"}});
        EXPECT_EQ(em(1, 50, 2).size(), 73);
        EXPECT_FALSE(tela->RDprint->Dump().contains(QStringLiteral("Nat. Op.")));
        EXPECT_FALSE(tela->RDprint->Dump().contains(QStringLiteral("Pauta Fiscal")));
    }
    // A natural person in the country: its CPF, its registration as stored.
    Nota f;
    f.seq = f.numero = 4610;
    f.cliente = 4602;
    criaNota(f);
    ASSERT_TRUE(roda({f.seq}));
    confere({{1, 12, 104, "123.456.789-01"}, {1, 16, 106, ""}, {1, 53, 2, ""}, {1, 50, 2, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"},
             {1, 9, 49, "5.101"}});
}

// The group observations only when the products total differs from the ICMS base; the NCM table
// shows eight pairs and the line all of them; a note without rows has "NCM: " on line 20.
TEST_F(Palvint, ObservacoesENcm) {
    ncmPorProduto(9);
    Nota igual;
    igual.itens = 10;
    igual.gruposObservacao = 1;
    criaNota(igual);
    ASSERT_TRUE(roda({igual.seq}));
    EXPECT_EQ(em(1, 34, 2), QString());
    executaSql("UPDATE velmo_mat.nota_saida SET total_produtos = 1300 WHERE sequencial_nota_saida = 4601;"
               "UPDATE velmo_ven.pedido SET observacao_corpo_nota = 'ENTREGAR ' || chr(13) || 'NA DOCA TRES' WHERE sequencial_pedido = 4601");
    ASSERT_TRUE(roda({igual.seq}));
    EXPECT_EQ(em(1, 34, 2), QStringLiteral("PRIMEIRA OBSERVACAO DO GRUPO DE ICMS QUE OCUPA MAIS DE UMA LINHA DA AREA DE DADOS ADICIONAIS DA NOTA"));
    EXPECT_EQ(em(1, 36, 2), QStringLiteral("ENTREGAR NA DOCA TRES"));
    EXPECT_EQ(em(1, 30, 2), QStringLiteral("NCM: 02013001 / 02013002 / 02013003 / 02013004 / 02013005 / 02013006 / 02013007 / 02013008 / 02013009"));
    confere({{1, 57, 2, "4601-02013001"}, {1, 57, 50, "4604-02013004"}, {1, 58, 50, "4608-02013008"}, {1, 59, 2, ""}});
    EXPECT_FALSE(tela->RDprint->Dump().contains(QStringLiteral("4609-")));

    Nota vazia;
    vazia.seq = vazia.numero = 4602;
    vazia.itens = 0;
    criaNota(vazia);
    ASSERT_TRUE(roda({vazia.seq}));
    EXPECT_EQ(folhas(), 1u);
    EXPECT_EQ(em(1, 20, 2), QStringLiteral("NCM:"));
    EXPECT_EQ(em(1, 56, 2), QString());
}

// An observation row counts once against the sheet, however many lines its text takes.
TEST_F(Palvint, ObservacaoDoCorpoContaUmaLinha) {
    Nota n;
    n.itens = 13;
    n.corpo = "PRIMEIRA\rSEGUNDA\rTERCEIRA";
    criaNota(n);
    ASSERT_TRUE(roda({n.seq}));
    EXPECT_EQ(folhas(), 1u);
    confere({{1, 33, 2, "PRIMEIRA"}, {1, 34, 2, "SEGUNDA"}, {1, 35, 2, "TERCEIRA"}, {1, 36, 2, "NCM:"}});
}

// The guideline rows: weight times the guideline price less the item total, less the base
// reduction, times the rate; the heading below the summary's row; at most to line 56 on a note of
// one sheet and 55 on one of several.
TEST_F(Palvint, PautaFiscal) {
    executaSql("INSERT INTO velmo_mat.estado (uf, codigo_regiao_uf) VALUES ('PR', 4);"
               "INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, descricao) VALUES (4601, 'PAUTA');"
               "UPDATE velmo.config_velmo SET tabela_pauta = 4601;"
               "INSERT INTO velmo_ven.item_tabela_preco (sequencial_tabela_preco, sequencial_produto, preco)"
               " SELECT 4601, 4600 + g, CASE WHEN g = 2 THEN 18.9 ELSE 25 END FROM generate_series(1, 20) g;"
               "INSERT INTO velmo_ven.item_grupo_icms (codigo_grupo_icms, sequencial_categoria_pedido, destino, aliquota, reducao,"
               " codigo_situacao_tributaria) SELECT 4621, 209, e.codigo_regiao_uf, 12, 10, '020' FROM velmo_mat.estado e WHERE e.uf = 'PR';"
               "UPDATE velmo_ven.produto SET codigo_grupo_icms = 4621 WHERE sequencial_produto = 4601");
    const struct {
        const char* caso;
        int itens;
        int ultima;  // the last guideline line
    } casos[] = {{"uma folha", 6, 56}, {"duas folhas", 15, 55}};
    int seq = 4601;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Nota n;
        n.seq = n.numero = seq++;
        n.itens = c.itens;
        criaNota(n);
        ASSERT_TRUE(roda({n.seq}));
        const std::size_t f = folhas();
        EXPECT_EQ(em(f, 51, 2), QStringLiteral("5101"));
        EXPECT_EQ(em(f, 52, 2), QStringLiteral("Pauta Fiscal:   Produto   Base Calculo   ICMS"));
        // Product 101: 10,5 kg x 25 - 37,80 = 224,70; less 10% = 202,23; 12% = 24,27. Product 102 is
        // priced at its unit value and not listed.
        EXPECT_EQ(em(f, 53, 16), QStringLiteral("101"));
        EXPECT_EQ(em(f, 53, 28), QStringLiteral("202,23"));
        // The ICMS ends on column 46 and leaves the base whole.
        EXPECT_EQ(em(f, 53, 42), QStringLiteral("24,27"));
        EXPECT_EQ(em(f, 54, 16), QStringLiteral("103"));
        EXPECT_EQ(em(f, 54, 43), QStringLiteral("0,00"));
        for (const auto& o : tela->RDprint->Paginas()[f - 1].ocorrencias) EXPECT_NE(o.tipo, platform::print::Ocorrencia::Sobreposto);
        EXPECT_FALSE(em(f, c.ultima, 16).isEmpty());
        EXPECT_EQ(em(f, c.ultima + 1, 16), QString());
    }
}

// The port and the series are checked before a note's job opens: a refused note uses no form and
// is not marked; the notes before it keep their marks, the ones after it are not printed.
TEST_F(Palvint, PortaESerie) {
    for (int s : {4601, 4602, 4603}) {
        Nota n;
        n.seq = n.numero = s;
        n.empresa = s == 4602 ? 2 : 1;
        criaNota(n);
    }
    executaSql("UPDATE velmo_ven.parametros SET serie = NULL WHERE codigo_empresa = 2");
    script.Expect(QStringLiteral("MessageDlg"),
                  QStringLiteral("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, para a empresa 2."),
                  platform::ui::mrOk);
    EXPECT_FALSE(roda({4601, 4602, 4603}));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(tela->RDprint->DumpTrabalhos().count(QStringLiteral("== trabalho")), 1);
    EXPECT_EQ(tela->RDprint->PortaComunicacao, QStringLiteral("LPT2"));
    EXPECT_EQ(situacoes(), "4601I2,4602G1,4603G1");
    EXPECT_EQ(valor("SELECT count(*) FROM velmo_ven.pedido WHERE data_impressao_nota IS NOT NULL"), "1");

    // Species "NS" of category 99 prints on billing type 4's port; without its row, nothing opens.
    executaSql("UPDATE velmo_ven.parametros SET serie = '5' WHERE codigo_empresa = 2;"
               "INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie, especie) VALUES (99, 'NS', '1', 'NS');"
               "UPDATE velmo_mat.nota_saida SET especie = 'NS', sequencial_categoria_pedido = 99 WHERE sequencial_nota_saida = 4602");
    ASSERT_TRUE(roda({4602}));
    EXPECT_EQ(tela->RDprint->PortaComunicacao, QStringLiteral("LPT3"));
    EXPECT_EQ(situacoes(), "4601I2,4602I5,4603G1");
    executaSql("DELETE FROM velmo_ven.tipo_faturamento WHERE id_tipo_faturamento = 3");
    const QString antes = tela->RDprint->DumpTrabalhos();
    script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("Não há cadastro de porta para impressão para o tipo de faturamento."),
                  platform::ui::mrOk);
    EXPECT_FALSE(roda({4603}));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(tela->RDprint->DumpTrabalhos(), antes);
    EXPECT_EQ(situacoes(), "4601I2,4602I5,4603G1");
}

// A statement that fails inside a note passes on; that note stays unmarked, the one before it
// marked. (Another station holds the second note's row, and the mark waits no longer than allowed.)
TEST_F(Palvint, FalhaNoMeioDaNota) {
    for (int s : {4601, 4602}) {
        Nota n;
        n.seq = n.numero = s;
        criaNota(n);
    }
    PGconn* outra = PQconnectdb(sessao().c_str());
    ASSERT_EQ(PQstatus(outra), CONNECTION_OK);
    PQclear(PQexec(outra, "BEGIN; SELECT 1 FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 4602 FOR UPDATE"));
    executaSql("SET lock_timeout = '200ms'");
    EXPECT_THROW(roda({4601, 4602}), std::exception);
    PQclear(PQexec(outra, "ROLLBACK"));
    PQfinish(outra);
    EXPECT_EQ(situacoes(), "4601I2,4602G1");
}

// Each note prints on its company's form, whatever row the screen's list stands on: company 6 on
// the Quimica form after one print dialog for all of its notes, the others on Palvint.
TEST_F(Palvint, EmpresaSeisNoFormularioQuimica) {
    for (int s : {4601, 4602, 4603}) {
        Nota n;
        n.seq = n.numero = s;
        n.empresa = s == 4601 ? 1 : 6;
        criaNota(n);
    }
    abreCargaMarchant();
    confirmaImpressao(script);
    ASSERT_TRUE(roda({4601, 4602, 4603}));
    const QString d = tela->RDprint->DumpTrabalhos();
    EXPECT_EQ(d.count(QStringLiteral("== trabalho")), 3);
    EXPECT_EQ(d.count(QStringLiteral("66 linhas x 160 colunas")), 1);
    EXPECT_EQ(d.count(QStringLiteral("66 linhas x 166 colunas")), 2);
    EXPECT_EQ(situacoes(), "4601I2,4602I3,4603I3");

    // The dialog not confirmed: no note of company 6 opens, prints or is marked.
    executaSql("UPDATE velmo_mat.nota_saida SET situacao = 'G'");
    script.Expect(QStringLiteral("PrintDialog"), {}, false);
    ASSERT_TRUE(roda({4602, 4603}));
    EXPECT_EQ(tela->RDprint->DumpTrabalhos(), d);
    EXPECT_EQ(situacoes(), "4601G2,4602G3,4603G3");
}

TEST_F(Palvint, Gabarito) {
    ncmPorProduto(5);
    Nota n;
    n.itens = 28;
    n.frete = 45.8;
    n.corpo = "MERCADORIA TRANSPORTADA SOB REFRIGERAÇÃO\r\nENTRE ZERO E QUATRO GRAUS";
    n.gruposObservacao = 1;
    criaNota(n);
    executaSql("INSERT INTO velmo_mat.desconto_nota_saida VALUES (4601, 4601, 'PR', 2, 25.5);"
               "UPDATE velmo_mat.nota_saida SET total_produtos = 1300 WHERE sequencial_nota_saida = 4601");
    ASSERT_TRUE(roda({n.seq}));
    confereGabarito(QStringLiteral("palvint.dump"), tela->RDprint->DumpTrabalhos());
}

TEST_F(Palvint, GabaritoExterior) {
    Nota n;
    n.cliente = 4603;
    n.itens = 4;
    criaNota(n);
    executaSql("UPDATE velmo_ven.pedido SET id_contrato = 20260042, observacao_nota = 'EMBARQUE NO PORTO DE SANTOS'"
               " WHERE sequencial_pedido = 4601");
    ASSERT_TRUE(roda({n.seq}));
    confereGabarito(QStringLiteral("palvint_exterior.dump"), tela->RDprint->DumpTrabalhos());
}
