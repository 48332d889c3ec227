// Vandrusel's numbered one-page form: the print dialog, the numbering from the company's form
// numbering or the screen's number (a reprint keeps its number), one job for the run, the lines of
// the observations by item count, the wrap at 61 columns, the freight rules of the ICMS block.
#include <gtest/gtest.h>

#include "NotaSaidaTeste.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/db/Database.h"
#include "platform/print/DotMatrixPrinter.h"
#include "printing/U_ImpressaoNotaSaida.h"

using namespace notateste;

namespace vandruselteste {

struct Marca {
    std::size_t folha;
    int linha, coluna;
    std::string texto;
};

class Vandrusel : public NotaSaidaTeste {
protected:
    void SetUp() override {
        NotaSaidaTeste::SetUp();
        executaSql("INSERT INTO velmo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 7000)");
    }
    Nota nota(int seq, int itens) {
        Nota n;
        n.seq = seq;
        n.numero = seq;
        n.itens = itens;
        return n;
    }
    // Runs the export as the screen's print button does, the print dialog confirmed.
    void roda(std::initializer_list<int> notas, bool confirma = true) {
        velmo::LimpaClausulaIn(0);
        for (int n : notas) velmo::InsereClausulaIn(0, (long long)n);
        script.Expect(QStringLiteral("PrintDialog"), {}, confirma);
        printing::VariavelNotaFaturada variavel;
        variavel = tela.get();
        printing::ImpressaoNotaSaidaVandrusel(&variavel);
        EXPECT_TRUE(script.Done());
    }
    void confere(const std::vector<Marca>& marcas) {
        for (const Marca& m : marcas)
            EXPECT_EQ(naFolha(tela->RDprint, m.folha, m.linha, m.coluna).toStdString(), m.texto)
                << m.folha << ":" << m.linha << "/" << m.coluna;
    }
    std::string notas() {
        return valor("SELECT string_agg(situacao || nota_saida, ',' ORDER BY sequencial_nota_saida) FROM velmo_mat.nota_saida");
    }
    std::string sequencia() { return valor("SELECT sequencia_nota FROM velmo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"); }
};

}  // namespace vandruselteste

using vandruselteste::Vandrusel;

// The dialog cancelled prints and writes nothing; confirmed, three notes are one job of three pages,
// numbered after the company's last number, which ends at the third; a reprint keeps its number; a
// title keeps its suffix behind the new number.
TEST_F(Vandrusel, DialogoNumeracaoEUmTrabalho) {
    Nota a = nota(4601, 3), b = nota(4602, 3), c = nota(4603, 3);
    a.titulos = 2;
    for (const Nota& n : {a, b, c}) criaNota(n);
    db->log().keepSent = true;
    const std::size_t antes = db->log().sent().size();
    const QString consulta = tela->Q_Imprime_Nota->SqlText();
    roda({4601, 4602, 4603}, false);
    EXPECT_EQ(tela->RDprint->DumpTrabalhos(), QString());
    EXPECT_FALSE(tela->Q_Imprime_Nota->Active());
    EXPECT_EQ(tela->Q_Imprime_Nota->SqlText(), consulta);
    for (std::size_t i = antes; i < db->log().sent().size(); ++i)
        EXPECT_FALSE(db->log().sent()[i].sql.toUpper().contains("UPDATE")) << db->log().sent()[i].sql.toStdString();
    EXPECT_EQ(notas(), "G4601,G4602,G4603");

    roda({4601, 4602, 4603});
    EXPECT_EQ(tela->RDprint->DumpTrabalhos().count(QStringLiteral("== trabalho")), 1);
    EXPECT_EQ(tela->RDprint->Paginas().size(), 3u);
    EXPECT_EQ(notas(), "I7001,I7002,I7003");
    EXPECT_EQ(sequencia(), "7003");
    EXPECT_EQ(valor("SELECT string_agg(numero_titulo, ',' ORDER BY sequencial_titulo_receber) FROM velmo_fin.titulo_receber"),
              "7001-1,7001-2");
    confere({{1, 2, 88, "007001"}, {3, 2, 88, "007003"}, {3, 61, 86, "007003"}, {1, 2, 61, "XX"},
             {1, 10, 62, "11.222.333/0001-81"}, {1, 63, 75, "R$ 1.280,75"}});

    // Reprinted, the notes keep their numbers and nothing moves.
    roda({4601});
    confere({{1, 2, 88, "007001"}});
    EXPECT_EQ(sequencia(), "7003");
}

// With the screen's form control the numbers are the screen's, one more a note; a note marked with
// a number below the company's last one leaves that number as it is.
TEST_F(Vandrusel, NumerosDaTelaEUltimoNumeroNaoVolta) {
    for (int s = 4601; s <= 4603; ++s) criaNota(nota(s, 2));
    tela->controla_formulario = 1;
    tela->numero_nota_inicial = 500;
    roda({4601, 4602, 4603});
    EXPECT_EQ(notas(), "I500,I501,I502");
    EXPECT_EQ(tela->numero_nota_inicial, 503);
    EXPECT_EQ(sequencia(), "7000");
}

// The observations by item count: 9 rows, items 23 to 31 and observations from 34; 10 rows from
// 34; 12 rows, items to 34 and observations from 35; 13 from 36. A 130-character body text of short
// words wraps into three pieces of at most 61 at column 11; the group observation follows it.
TEST_F(Vandrusel, ObservacoesPelaQuantidadeDeItens) {
    const std::string corpo = [] {
        std::string t;
        while (t.size() < 126) t += "ABC DEF ";
        return t.substr(0, 130);
    }();
    const struct {
        int itens, ultimoItem, inicio;
    } casos[] = {{9, 31, 34}, {10, 32, 34}, {12, 34, 35}, {13, 35, 36}};
    int seq = 4601;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.itens);
        Nota n = nota(seq++, c.itens);
        n.corpo = corpo.c_str();
        n.gruposObservacao = 1;
        criaNota(n);
        roda({n.seq});
        EXPECT_FALSE(naFolha(tela->RDprint, 1, c.ultimoItem, 1).isEmpty());
        EXPECT_TRUE(naFolha(tela->RDprint, 1, c.ultimoItem + 1, 1).isEmpty());
        const QString p1 = naFolha(tela->RDprint, 1, c.inicio, 11), p2 = naFolha(tela->RDprint, 1, c.inicio + 1, 11),
                      p3 = naFolha(tela->RDprint, 1, c.inicio + 2, 11);
        EXPECT_FALSE(p1.isEmpty());
        for (const QString& p : {p1, p2, p3}) EXPECT_LE(p.size(), 61);
        EXPECT_EQ((p1 + ' ' + p2 + ' ' + p3).toStdString(), QString::fromStdString(corpo).simplified().toStdString());
        EXPECT_TRUE(naFolha(tela->RDprint, 1, c.inicio + 3, 11).startsWith(QStringLiteral("PRIMEIRA OBSERVACAO")));
        EXPECT_TRUE(naFolha(tela->RDprint, 1, c.inicio - 1, 11).isEmpty() || c.ultimoItem + 1 >= c.inicio);
    }
}

// The ICMS block by the company's base percentage and freight printing: the plain summary; the
// summary net of the freight with its line; the transport-service lines; nothing. "DIVERSOS" for a
// last item of more than one piece.
TEST_F(Vandrusel, BlocoFiscalPeloFrete) {
    executaSql("UPDATE velmo_fin.cliente SET codigo_cidade = 4601;"
               "INSERT INTO velmo_ven.preco_frete (codigo_empresa, codigo_cidade, tipo_frete, frete) VALUES (1, 4601, 1, 0.5);"
               "UPDATE velmo_ven.item_saida_produto SET quantidade = 2");
    const struct {
        double percentual;
        int imprimeFrete;
        std::vector<vandruselteste::Marca> marcas;
    } casos[] = {
        {0, 0, {{1, 52, 2, "Nat Op Base Calc ICMS  Valor do ICMS Aliq"}, {1, 53, 2, "5101"}, {1, 53, 10, "1.234,50"},
                {1, 53, 25, "148,14"}, {1, 53, 39, "12,00"}, {1, 54, 2, ""}, {1, 42, 14, "100,00"}}},
        {0, 1, {{1, 53, 11, "1.134,50"}, {1, 53, 49, "136,14"}, {1, 54, 2, "Base de Calculo do Frete:"}, {1, 54, 31, "100,00"},
                {1, 54, 57, "ICMS Frete:"}, {1, 54, 66, "12,00"}, {1, 42, 14, "100,00"}}},
        {40, 1, {{1, 52, 2, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"},
                 {1, 53, 5, "VALOR DA PRESTACAO R$              100,00"}, {1, 54, 5, "BASE DE CALCULO    R$               40,00"},
                 {1, 55, 5, "ICMS A SER RETIDO  R$                4,80"}}},
        {40, 0, {{1, 52, 2, ""}, {1, 53, 5, ""}, {1, 53, 2, ""}}},
    };
    int seq = 4601;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.percentual) + "/" + std::to_string(c.imprimeFrete));
        executaSql("UPDATE velmo_ven.parametros SET percentual_base = " + std::to_string(c.percentual) +
                   ", imprime_frete_nota = " + std::to_string(c.imprimeFrete));
        Nota n = nota(seq++, 2);
        n.frete = 100;
        criaNota(n);
        executaSql("UPDATE velmo_mat.nota_saida SET aliquota_frete = 12 WHERE sequencial_nota_saida = " + std::to_string(n.seq));
        executaSql("UPDATE velmo_ven.item_saida_produto SET quantidade = 2 WHERE sequencial_nota_saida = " + std::to_string(n.seq));
        roda({n.seq});
        confere(c.marcas);
        confere({{1, 49, 20, "DIVERSOS"}});
    }
}

// A load with a butcher's order takes the 145-character group observations.
TEST_F(Vandrusel, CargaDeMarchantUsaObservacoesCurtas) {
    executaSql("UPDATE velmo_ven.grupo_icms SET observacao = repeat('M', 200) WHERE codigo_grupo_icms = 4601");
    Nota n = nota(4601, 2);
    n.gruposObservacao = 1;
    criaNota(n);
    abreCargaMarchant();
    // The screen counts the load's butcher orders when it shows the load.
    tela->Q_VerificaMarchant->Close();
    tela->Q_VerificaMarchant->ParamByName(QStringLiteral("sequencial_romaneio")).setAsInteger(4601);
    tela->Q_VerificaMarchant->Open();
    roda({n.seq});
    QString pecas;
    for (int linha = 34; linha <= 37; ++linha) pecas += naFolha(tela->RDprint, 1, linha, 11);
    EXPECT_EQ(pecas, QString(145, QLatin1Char('M')));
}
