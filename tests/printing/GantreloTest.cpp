// The numbered one-page forms of Gantrelo, Pelvorn and Fimbrel: their golden pages, the limit of
// twenty body lines checked before a note's job opens, the titles, guideline list, observations
// and classification list, the numbering under the form lock, the preview, and the driver.
#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <thread>

#include "NotaSaidaTeste.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Abort.h"
#include "printing/MotorNotaSaida.h"
#include "printing/U_ImpressaoNotaSaida.h"

using namespace notateste;

namespace gantreloteste {

using Rotina = void (*)(printing::VariavelNotaFaturada*);

struct Marca {
    int linha, coluna;
    const char* texto;  // "*": anything but empty
};

class Gantrelo : public NotaSaidaTeste {
protected:
    void SetUp() override {
        NotaSaidaTeste::SetUp();
        executaSql("UPDATE velmo_ven.parametros SET percentual_base = 0;"
                   "INSERT INTO velmo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 8100), (2, 300);"
                   "INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm)"
                   " SELECT 4600 + g, '0201300' || g FROM generate_series(1, 9) g;"
                   "UPDATE velmo_ven.produto SET codigo_classificacao_fiscal = 4600 + (sequencial_produto - 4601) % 9 + 1;"
                   "INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, descricao) VALUES (4601, 'PAUTA FISCAL');"
                   "UPDATE velmo.config_velmo SET tabela_pauta = 4601");
    }
    void seleciona(std::initializer_list<int> notas) {
        velmo::LimpaClausulaIn(0);
        for (int n : notas) velmo::InsereClausulaIn(0, (long long)n);
    }
    // Runs the routine as its export does, on the screen's variable.
    void roda(Rotina rotina, std::initializer_list<int> notas) {
        seleciona(notas);
        printing::VariavelNotaFaturada variavel;
        variavel = tela.get();
        rotina(&variavel);
    }
    Nota nota(int seq, int itens) {
        Nota n;
        n.seq = seq;
        n.numero = seq;
        n.itens = itens;
        return n;
    }
    QString em(std::size_t folha, int linha, int coluna) const { return naFolha(tela->RDprint, folha, linha, coluna); }
    void confere(const std::vector<Marca>& marcas, std::size_t folha = 1) {
        for (const Marca& m : marcas) {
            const QString t = em(folha, m.linha, m.coluna);
            if (std::string(m.texto) == "*")
                EXPECT_FALSE(t.isEmpty()) << m.linha << "/" << m.coluna;
            else
                EXPECT_EQ(t.toStdString(), m.texto) << m.linha << "/" << m.coluna;
        }
    }
    std::string situacao(int seq) {
        return valor("SELECT situacao || '/' || nota_saida FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = " +
                     std::to_string(seq));
    }
    std::string titulos() {
        return valor("SELECT string_agg(numero_titulo, ',' ORDER BY sequencial_titulo_receber) FROM velmo_fin.titulo_receber");
    }
};

}  // namespace gantreloteste

using gantreloteste::Gantrelo;

// Each form on a domestic note (titles, a body text over two lines, a discount, an observation,
// guideline prices), a customer abroad and a SUFRAMA customer's note, in one run.
TEST_F(Gantrelo, GabaritosDosTresLeiautes) {
    const struct {
        const char* gabarito;
        gantreloteste::Rotina rotina;
        std::vector<gantreloteste::Marca> marcas;  // on the last job's page, the SUFRAMA note's
    } casos[] = {
        {"gantrelo.dump", printing::ImpressaoNotaSaidaGantrelo,
         {{4, 106, "*"}, {6, 108, "XX"}, {79, 12, "*"}, {35, 157, ""}, {78, 97, ""}, {68, 12, "TRANSPORTES RODOSUL LTDA"}}},
        {"pelvorn.dump", printing::ImpressaoNotaSaidaPelvorn,
         {{1, 127, "*"}, {6, 108, ""}, {76, 12, "*"}, {32, 157, ""}, {65, 102, "1"}}},
        {"fimbrel.dump", printing::ImpressaoNotaSaidaFimbrel,
         {{7, 106, "*"}, {76, 12, "*"}, {34, 156, ""}, {67, 12, "JOSE CARLOS DOS SANTOS"}, {67, 133, "123.456.789-09"},
          {68, 12, ""}}},
    };
    executaSql("INSERT INTO velmo_ven.item_tabela_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (4601, 4602, 25);"
               "INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, tipo_entidade) VALUES"
               " (4690, 4690, 'JOSE CARLOS DOS SANTOS', '12345678909', 'F');"
               "INSERT INTO velmo_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (4690, 'JOSE CARLOS DOS SANTOS', 4690)");
    int seq = 4601, base = 8000;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.gabarito);
        tela = std::make_unique<invoicing::TF_Nota_Faturada>();
        tela->sql_impressao = tela->Q_Imprime_Nota->SqlText();
        tela->RDprint->MostrarProgresso = false;
        base += 100;
        executaSql("UPDATE velmo_mat.nota_saida_sequencia SET sequencia_nota = " + std::to_string(base) + " WHERE codigo_empresa = 1");
        Nota domestica = nota(seq++, 4);
        domestica.titulos = 3;
        domestica.gruposObservacao = 1;
        domestica.corpo = "MERCADORIA TRANSPORTADA SOB REFRIGERAÇÃO\r\nENTRE ZERO E QUATRO GRAUS";
        criaNota(domestica);
        executaSql("INSERT INTO velmo_mat.desconto_nota_saida VALUES (" + std::to_string(domestica.seq) + ", " +
                   std::to_string(domestica.seq) + ", 'PR', 2, 25.5);"
                   "UPDATE velmo_ven.romaneio SET codigo_motorista = 4690");
        Nota exterior = nota(seq++, 2);
        exterior.cliente = 4603;
        criaNota(exterior);
        Nota suframa = nota(seq++, 2);
        suframa.cliente = 4604;
        suframa.dataEmissao = "2026-12-14";
        criaNota(suframa);
        executaSql("UPDATE velmo_ven.romaneio SET codigo_motorista = 4690");
        for (int i = 0; i < 3; ++i) confirmaSetup(script);
        roda(c.rotina, {domestica.seq, exterior.seq, suframa.seq});
        EXPECT_TRUE(script.Done());
        confere(c.marcas);
        const QString d = tela->RDprint->DumpTrabalhos();
        confereGabarito(QString::fromLatin1(c.gabarito), d);
        EXPECT_EQ(situacao(domestica.seq), "I/" + std::to_string(base + 1));
        EXPECT_EQ(situacao(suframa.seq), "I/" + std::to_string(base + 3));
        EXPECT_EQ(valor("SELECT sequencia_nota FROM velmo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), std::to_string(base + 3));
    }
}

// The body's last line on each form at twenty lines; two notes of twelve in one run both print,
// each counted afresh.
TEST_F(Gantrelo, VinteLinhasCabemNosTresFormularios) {
    const struct {
        const char* caso;
        gantreloteste::Rotina rotina;
        int ultimaLinha, coluna;
    } casos[] = {
        {"Gantrelo", printing::ImpressaoNotaSaidaGantrelo, 54, 11},
        {"Pelvorn", printing::ImpressaoNotaSaidaPelvorn, 51, 11},
        {"Fimbrel", printing::ImpressaoNotaSaidaFimbrel, 53, 10},
    };
    int seq = 4601;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Nota n = nota(seq++, 20);
        criaNota(n);
        confirmaSetup(script);
        roda(c.rotina, {n.seq});
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(em(1, c.ultimaLinha, c.coluna), QStringLiteral("120"));
        EXPECT_EQ(em(1, c.ultimaLinha + 1, c.coluna), QString());
        EXPECT_EQ(situacao(n.seq).substr(0, 2), "I/");
    }
    Nota a = nota(seq++, 12), b = nota(seq++, 12);
    criaNota(a);
    criaNota(b);
    confirmaSetup(script);
    confirmaSetup(script);
    roda(printing::ImpressaoNotaSaidaGantrelo, {a.seq, b.seq});
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(situacao(a.seq).substr(0, 2), "I/");
    EXPECT_EQ(situacao(b.seq).substr(0, 2), "I/");
}

// A run of three whose second note has 21 body lines (20 rows and an observation): the first is
// printed and marked, the second is refused before its job opens (no page, no Setup, its titles
// and number as they were), the third is not printed.
TEST_F(Gantrelo, NotaAcimaDoLimiteERecusadaAntesDoTrabalho) {
    Nota primeira = nota(4601, 3), longa = nota(4602, 20), terceira = nota(4603, 3);
    longa.gruposObservacao = 1;
    longa.titulos = 2;
    for (const Nota& n : {primeira, longa, terceira}) criaNota(n);
    confirmaSetup(script);
    script.Expect(QStringLiteral("MessageDlg"), QString::fromUtf8(printing::kMensagemLimiteItens), platform::ui::mbOK);
    EXPECT_THROW(roda(printing::ImpressaoNotaSaidaGantrelo, {4601, 4602, 4603}), rtl::EAbort);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(situacao(4601), "I/8101");
    EXPECT_EQ(situacao(4602), "G/4602");
    EXPECT_EQ(situacao(4603), "G/4603");
    EXPECT_EQ(titulos(), "4602-1,4602-2");
    EXPECT_EQ(tela->RDprint->DumpTrabalhos().count(QStringLiteral("== trabalho")), 1);
    EXPECT_FALSE(tela->RDprint->Aberto());
    EXPECT_EQ(valor("SELECT sequencia_nota FROM velmo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "8101");
}

// Five titles print four; 13 products above their guideline price print 12, six under each
// heading, and one at its guideline price is not listed; nine classification pairs print eight;
// an observation of 400 characters prints 399 on three lines; without a freight row and with the
// company not printing freight, the freight is "0,00".
TEST_F(Gantrelo, TitulosPautaClassificacaoEObservacao) {
    executaSql("INSERT INTO velmo_ven.item_tabela_preco (sequencial_tabela_preco, sequencial_produto, preco)"
               " SELECT 4601, 4600 + g, CASE WHEN g = 15 THEN 18.9 ELSE 25 END FROM generate_series(1, 15) g;"
               "UPDATE velmo_ven.grupo_icms SET observacao = repeat('A', 133) || repeat('B', 133) || repeat('C', 134)"
               " WHERE codigo_grupo_icms = 4601");
    Nota n = nota(4601, 16);
    n.titulos = 5;
    n.gruposObservacao = 1;
    n.frete = 33.5;
    criaNota(n);
    confirmaSetup(script);
    roda(printing::ImpressaoNotaSaidaGantrelo, {n.seq});
    EXPECT_TRUE(script.Done());
    const QString d = tela->RDprint->Dump();
    confere({{26, 139, "8101-4"}, {28, 139, "01/05/2027"}, {29, 139, "426,92"}, {78, 12, "Pauta Fiscal:"},
             {79, 12, "Produto   Valor Pauta"}, {79, 36, "Produto   Valor Pauta"}, {80, 12, "102"}, {85, 12, "107"},
             {80, 36, "108"}, {85, 36, "113"}, {80, 21, "25,00"}, {85, 45, "25,00"},
             {86, 145, "4608-02013008"}, {64, 23, "0,00"}});
    EXPECT_FALSE(d.contains(QStringLiteral("8101-5")));
    EXPECT_FALSE(d.contains(QStringLiteral("4609-02013009")));
    EXPECT_EQ(d.count(QStringLiteral("Pauta Fiscal:")), 1);
    // Product 114 qualifies too, but only in the body: the list stops at twelve.
    EXPECT_EQ(d.count(QStringLiteral("\"    114\"")), 1);
    EXPECT_EQ(em(1, 51, 20), QString(133, QLatin1Char('A')));
    EXPECT_EQ(em(1, 53, 20), QString(133, QLatin1Char('C')));
    EXPECT_EQ(em(1, 54, 20), QString());
}

// Seven summary rows: the seventh runs into the classification list's line, and the page records it.
TEST_F(Gantrelo, SetimaLinhaDoResumoSobreAClassificacao) {
    Nota n = nota(4601, 2);
    criaNota(n);
    executaSql("INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto,"
               " codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)"
               " SELECT 46100 + g, 4601, 1, 5101, 100 + g, 12, 12 + g FROM generate_series(1, 6) g");
    confirmaSetup(script);
    roda(printing::ImpressaoNotaSaidaGantrelo, {n.seq});
    const QString d = tela->RDprint->Dump();
    EXPECT_FALSE(em(1, 85, 104).isEmpty());
    EXPECT_TRUE(d.contains(QStringLiteral("! sobreposto L085"))) << d.toStdString();
}

// The preview writes nothing, the titles' numbers included; with the screen's numbers they go
// n, n + 1 over the notes marked only.
TEST_F(Gantrelo, PreviaENumeracaoDaTela) {
    Nota n = nota(4601, 3);
    n.titulos = 2;
    criaNota(n);
    confirmaSetup(script, true);
    fechaPrevia(script);
    roda(printing::ImpressaoNotaSaidaGantrelo, {n.seq});
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(em(1, 4, 106), QStringLiteral("008101"));
    EXPECT_EQ(situacao(n.seq), "G/4601");
    EXPECT_EQ(titulos(), "4601-1,4601-2");
    EXPECT_EQ(valor("SELECT sequencia_nota FROM velmo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "8100");

    Nota b = nota(4602, 3), c = nota(4603, 3);
    criaNota(b);
    criaNota(c);
    tela->controla_formulario = 1;
    tela->numero_nota_inicial = 500;
    confirmaSetup(script, true);
    fechaPrevia(script);
    confirmaSetup(script);
    confirmaSetup(script);
    roda(printing::ImpressaoNotaSaidaGantrelo, {4601, 4602, 4603});
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(valor("SELECT string_agg(situacao || nota_saida, ',' ORDER BY sequencial_nota_saida) FROM velmo_mat.nota_saida"),
              "G4601,I500,I501");
    EXPECT_EQ(tela->numero_nota_inicial, 502);
}

// A note already printed reprints its stored number and renames no title; a company without its
// form numbering is refused, by name, before the job opens.
TEST_F(Gantrelo, ReimpressaoEEmpresaSemNumeracao) {
    Nota impressa = nota(4601, 2);
    impressa.situacao = "I";
    impressa.titulos = 1;
    criaNota(impressa);
    confirmaSetup(script);
    roda(printing::ImpressaoNotaSaidaGantrelo, {impressa.seq});
    EXPECT_EQ(em(1, 4, 106), QStringLiteral("004601"));
    EXPECT_EQ(titulos(), "4601-1");
    EXPECT_EQ(valor("SELECT sequencia_nota FROM velmo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "8100");

    executaSql("DELETE FROM velmo_mat.nota_saida_sequencia WHERE codigo_empresa = 2");
    Nota dois = nota(4602, 2);
    dois.empresa = 2;
    criaNota(dois);
    script.Expect(QStringLiteral("MessageDlg"),
                  QStringLiteral("A empresa 2 não tem a numeração de notas cadastrada. Cadastre a última nota impressa da "
                                 "empresa antes de imprimir; a nota 4602 não foi impressa."),
                  platform::ui::mbOK);
    EXPECT_THROW(roda(printing::ImpressaoNotaSaidaGantrelo, {dois.seq}), rtl::EAbort);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(situacao(dois.seq), "G/4602");
}

// Pelvorn's due date right under its title number and the value two lines lower; Fimbrel's
// substitution totals on line 60, a discount at 145 beside the products' 143, and without a driver
// the freight type and plate alone.
TEST_F(Gantrelo, PelvornEFimbrel) {
    Nota p = nota(4601, 2);
    p.titulos = 1;
    criaNota(p);
    confirmaSetup(script);
    roda(printing::ImpressaoNotaSaidaPelvorn, {p.seq});
    confere({{23, 59, "8101-1"}, {24, 59, "31/01/2027"}, {26, 59, "426,92"}});

    Nota f = nota(4602, 2);
    criaNota(f);
    executaSql("INSERT INTO velmo_mat.desconto_nota_saida VALUES (4602, 4602, 'PR', 2, 25.5);"
               "INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,"
               " codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado) VALUES (46029, 4602, 2, 2, 5101, 300, 12, 36)");
    confirmaSetup(script);
    roda(printing::ImpressaoNotaSaidaFimbrel, {f.seq});
    EXPECT_TRUE(script.Done());
    confere({{34, 143, "37,80"}, {36, 145, "25,50"}, {67, 99, "1"}, {67, 104, "ABC1D23"}, {67, 12, ""}, {67, 133, ""},
             {60, 83, "*"}, {60, 111, "*"}});
}

// Two stations print company 1's notes at once: every number is taken once, they follow each
// other, and the note-number table ends at the highest.
TEST_F(Gantrelo, DuasEstacoesNumeramSemRepetir) {
    for (int s = 4601; s <= 4606; ++s) criaNota(nota(s, 2));
    std::string erro;
    std::thread outra([this, &erro] {
        PGconn* c = PQconnectdb(sessao().c_str());
        PQclear(PQexec(c, "CALL velmo.pkg_velmo__set_empresa(1)"));
        auto exec = [&](const std::string& sql) {
            PGresult* r = PQexec(c, sql.c_str());
            const ExecStatusType st = PQresultStatus(r);
            if (erro.empty() && st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) erro = sql + ": " + PQresultErrorMessage(r);
            PQclear(r);
        };
        for (int s = 4604; s <= 4606; ++s) {
            const std::string k = std::to_string(s);
            exec("BEGIN");
            PGresult* r = PQexec(c, "SELECT velmo_mat.proximo_numero_nota(1, NULL, NULL, 1, true, false)");
            const std::string numero = PQresultStatus(r) == PGRES_TUPLES_OK ? PQgetvalue(r, 0, 0) : "0";
            PQclear(r);
            exec("SELECT pg_sleep(0.05)");
            exec("CALL velmo_mat.atualiza_nota_c('1', 'NF', " + numero + ", " + k + ", " + k + ", 1)");
            exec("COMMIT");
        }
        PQfinish(c);
    });
    for (int i = 0; i < 3; ++i) confirmaSetup(script);
    roda(printing::ImpressaoNotaSaidaGantrelo, {4601, 4602, 4603});
    outra.join();
    EXPECT_EQ(erro, "");
    EXPECT_EQ(valor("SELECT count(DISTINCT nota_saida) || '/' || min(nota_saida) || '/' || max(nota_saida) FROM velmo_mat.nota_saida"),
              "6/8101/8106");
    EXPECT_EQ(valor("SELECT sequencia_nota FROM velmo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "8106");
}
