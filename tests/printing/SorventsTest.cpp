// Sorvents' stand-alone service invoice on an owner of the test's own that holds the three
// queries as the stand-alone-invoice screen parameterises them.
#include <libpq-fe.h>

#include <QWidget>

#include "NotaSaidaTeste.h"
#include "frame/U_Impressao.h"
#include "platform/db/DataSet.h"
#include "platform/print/DotMatrixPrinter.h"
#include "printing/FonteNotaSaida.h"
#include "printing/U_ImpressaoNotaSaida.h"

namespace {

using notateste::naFolha;

// The table row the library registers for the export, as the library's load does.
const velmo::RotinaImpressao kSorvents[] = {
    {"ex_impressao_nota_saida_avulsa_servico_Sorvents", velmo::FormaArgumentos::B,
     reinterpret_cast<void (*)()>(+[](void* a, void* b) {
         // The unary plus turns the captureless lambda into a plain function pointer, since
         // reinterpret_cast cannot take the closure object itself. The table keeps the pointer
         // with its signature erased, so it has to be called back as a function of two void
         // pointers; any other shape would be undefined behaviour.
         velmo::impressao::chamaB(&printing::ImpressaoNotaSaidaAvulsaServicoSorvents, a, b);
     }),
     velmo::TipoDocumento::NotaSaidaAvulsaServico},
};

// The export asks its owner for the queries. SemNotasETelaErrada hands over a bare QObject and
// expects a refusal, so it is the ConsultasNotaAvulsa base that makes this object a valid screen.
class DonoAvulsa : public QWidget, public printing::ConsultasNotaAvulsa {
public:
    DonoAvulsa() {
        // A note is found here if its key lies from 4700 to 4799 and its client exists, as that
        // join is an inner one; a missing city or operation just leaves its columns null. The
        // operation is joined on the constant 5101, so all notes show the same description. The
        // order by number decides which note gets the first sheet.
        notas.SetSql(QStringLiteral(
            "SELECT n.sequencial_nota_saida, n.nota_saida, o.codigo_natureza_operacao,"
            "       o.descricao AS descricao_natureza_operacao, n.data_emissao, c.razao_social AS nome_cliente,"
            "       c.tipo_pessoa, c.endereco AS endereco_cliente, ci.descricao AS cidade_cliente, c.uf AS uf_cliente,"
            "       c.cgc AS cnpj_cliente, c.inscricao_estadual AS inscricao_estadual_cliente, n.observacoes_corpo,"
            "       n.valor_total"
            "  FROM velmo_mat.nota_saida n JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente"
            "  LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = c.codigo_cidade"
            "  LEFT JOIN velmo_mat.natureza_operacao o ON o.codigo_natureza_operacao = 5101"
            " WHERE n.sequencial_nota_saida BETWEEN 4700 AND 4799 ORDER BY n.nota_saida"));
        itens.SetSql(QStringLiteral(
            "SELECT codigo_produto, quantidade, valor_unitario, valor_total, descricao FROM velmo_mat.item_nota_servico"
            " WHERE sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric) ORDER BY sequencial_item_nota_servico"));
        tributacao.SetSql(QStringLiteral(
            "SELECT base_calculo, aliquota, imposto_debitado FROM velmo_fis.tributacao_saida"
            " WHERE sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric) ORDER BY id_tributacao_saida"));
    }
    platform::db::Query* Q_NotaSaida() override { return &notas; }
    platform::db::Query* Q_Itens() override { return &itens; }
    platform::db::Query* Q_Tributacao() override { return &tributacao; }
    // These initialisers run before the constructor's body, so SetSql there finds built queries.
    // Being public, they let the failure test replace the text of tributacao.
    platform::db::Query notas{this}, itens{this}, tributacao{this};
};

// An aggregate for designated initialisers: a test names the fields that matter to it, in the
// order declared here, because C++ rejects them in another order.
struct NotaServico {
    // The other keys derive from this one: 4701 gives the NF-e row 4701, invoice number 14701 and
    // items from 470101 on. With more than 100 items the keys would run into those of note 4702.
    int seq = 4701;
    int cliente = 4601;
    int itens = 3;
    QString descricao = QStringLiteral("SERVICO DE ABATE E DESOSSA");
    // Goes into the SQL as a bare number, so a fraction is written with a point, as in 2.5.
    QString quantidade = QStringLiteral("2");
    QString corpo;
};

class SorventsTeste : public notateste::NotaSaidaTeste {
protected:
    void SetUp() override {
        NotaSaidaTeste::SetUp();
        velmo::RegistraRotinasImpressao(kSorvents, std::size(kSorvents));
        imp.MostrarProgresso = false;
    }
    void criaNotaServico(const NotaServico& n) {
        const QString s = QString::number(n.seq);
        // The dollar quotes let the texts hold apostrophes and line breaks, and passing all values
        // in one arg call keeps a marker inside a text from being replaced in turn. An empty body
        // becomes NULL. With more than one item a running number follows the description. The item
        // total of 21 and the invoice total are fixed, whatever the quantity and count.
        QString sql = QStringLiteral(
            "INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, situacao) VALUES (%1, 'P');"
            "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, codigo_empresa,"
            " codigo_cliente, data_emissao, situacao, valor_total, observacoes_corpo)"
            " VALUES (%1, %1, %1 + 10000, 1, %2, TIMESTAMP '2026-12-15 08:00', 'G', 1234567.89, NULLIF($c$%3$c$, ''));"
            "INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,"
            " descricao, quantidade, valor_unitario, valor_total)"
            " SELECT %1 * 100 + g, %1, 100 + g, $d$%4$d$ || CASE WHEN %5 > 1 THEN ' ' || g ELSE '' END, %6, 10.5, 21"
            "   FROM generate_series(1, %5) g;"
            "INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, base_calculo,"
            " aliquota, imposto_debitado) VALUES (%1, %1, 4, 1500, 5, 75);")
                          .arg(s, QString::number(n.cliente), n.corpo, n.descricao, QString::number(n.itens), n.quantidade);
        executaSql(sql.toStdString());
    }
    // Runs the export by name, as the stand-alone-invoice screen does.
    void imprimeServico() {
        notateste::confirmaSetup(script);
        velmo::ExecutaImpressao(velmo::TipoDocumento::NotaSaidaAvulsaServico,
                                QStringLiteral("ex_impressao_nota_saida_avulsa_servico_Sorvents"), &dono, &imp);
    }
    // Reads through a connection of its own, which sees committed rows alone, while valor also
    // sees what the test's session has not committed yet. With no row, or a failed query,
    // PQntuples gives 0 and the result is an empty string. The value is copied before PQclear
    // frees it.
    std::string situacaoNfe(int seq, const std::string& conninfo) {
        PGconn* c = PQconnectdb(conninfo.c_str());
        PGresult* r = PQexec(c, ("SELECT situacao FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = " + std::to_string(seq)).c_str());
        std::string v = PQntuples(r) ? PQgetvalue(r, 0, 0) : "";
        PQclear(r);
        PQfinish(c);
        return v;
    }
    QString folha(std::size_t f, int linha, int coluna) const { return naFolha(&imp, f, linha, coluna); }

    // Declared before the printer, which takes its address; destruction runs the other way, so the
    // printer goes first.
    DonoAvulsa dono;
    platform::print::DotMatrixPrinter imp{&dono};
};

TEST_F(SorventsTeste, TrintaItensPassamAoSegundoFolhaComOCabecalhoDeNovo) {
    criaNotaServico({.itens = 30, .corpo = QStringLiteral("SERVICO PRESTADO CONFORME CONTRATO")});
    imprimeServico();
    ASSERT_EQ(imp.Paginas().size(), 2u);
    for (std::size_t f : {1u, 2u}) {
        EXPECT_EQ(folha(f, 13, 2), QStringLiteral("VENDA DE PRODUCAO")) << f;
        EXPECT_EQ(folha(f, 13, 140), QStringLiteral("14701")) << f;
        EXPECT_EQ(folha(f, 16, 13), QStringLiteral("ACOUGUE BOM PRECO LTDA")) << f;
        EXPECT_EQ(folha(f, 18, 13), QStringLiteral("11.222.333/0001-81")) << f;
    }
    EXPECT_EQ(folha(1, 13, 60), QStringLiteral("15/12/2026"));
    EXPECT_EQ(folha(1, 22, 1), QStringLiteral("101"));
    EXPECT_EQ(folha(1, 45, 31), QStringLiteral("SERVICO DE ABATE E DESOSSA 24"));
    EXPECT_EQ(folha(1, 46, 31), QString());
    EXPECT_EQ(folha(2, 22, 31), QStringLiteral("SERVICO DE ABATE E DESOSSA 25"));
    EXPECT_EQ(folha(2, 27, 31), QStringLiteral("SERVICO DE ABATE E DESOSSA 30"));
    // Body text, tax and total only on the last sheet.
    EXPECT_EQ(folha(1, 47, 2), QString());
    EXPECT_EQ(folha(2, 47, 2), QStringLiteral("SERVICO PRESTADO CONFORME CONTRATO"));
    EXPECT_EQ(folha(2, 54, 30), QStringLiteral("1.500,00"));
    EXPECT_EQ(folha(2, 54, 48), QStringLiteral("005"));
    EXPECT_EQ(folha(2, 54, 79), QStringLiteral("75,00"));
    EXPECT_EQ(folha(2, 54, 150), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(folha(1, 54, 150), QString());
    // The run leaves its page set-up on the printer: 64 lines at eight to the inch make a page of
    // 8 inches.
    EXPECT_EQ(imp.TamanhoQteLinhas, 64);
    EXPECT_EQ(imp.TamanhoQteColunas, 165);
    EXPECT_EQ(imp.TamanhoQteLPP, platform::print::LinhasPorPolegada::Oito);
    EXPECT_EQ(imp.FonteTamanhoPadrao, platform::print::TamanhoFonte::S20cpp);
}

TEST_F(SorventsTeste, DescricaoQuantidadeETextoDoCorpo) {
    // The letter changes exactly where a line should break, after 84 characters here and after
    // each 140 in the body text, so a wrap that is one off brings a wrong letter into the line.
    const QString cem = QString(84, QLatin1Char('A')) + QString(16, QLatin1Char('B'));
    const QString trezentos = QString(140, QLatin1Char('X')) + QString(140, QLatin1Char('Y')) + QString(20, QLatin1Char('Z'));
    // A single item keeps criaNotaServico from adding a running number, which would lengthen the
    // 100 characters and spoil the wrap being checked.
    criaNotaServico({.itens = 1, .descricao = cem, .quantidade = QStringLiteral("0"), .corpo = trezentos});
    criaNotaServico({.seq = 4702, .cliente = 4602, .itens = 1, .descricao = QStringLiteral("INSPEÇÃO\r\nSANITÁRIA"),
                     .quantidade = QStringLiteral("2.5"),
                     .corpo = QStringLiteral("PRIMEIRA LINHA\r\nSEGUNDA LINHA")});
    imprimeServico();
    ASSERT_EQ(imp.Paginas().size(), 2u);
    // 100 characters: two lines, the values on the second; quantity 0 leaves its column empty.
    EXPECT_EQ(folha(1, 22, 31), QString(84, QLatin1Char('A')));
    EXPECT_EQ(folha(1, 23, 31), QString(16, QLatin1Char('B')));
    EXPECT_EQ(folha(1, 22, 124), QString());
    EXPECT_EQ(folha(1, 23, 124), QStringLiteral("10,50"));
    EXPECT_EQ(folha(1, 23, 150), QStringLiteral("21,00"));
    EXPECT_EQ(folha(1, 22, 20), QString());
    // 300 characters of body text: three lines of 140, 140 and 20.
    EXPECT_EQ(folha(1, 47, 2), QString(140, QLatin1Char('X')));
    EXPECT_EQ(folha(1, 48, 2), QString(140, QLatin1Char('Y')));
    EXPECT_EQ(folha(1, 49, 2), QString(20, QLatin1Char('Z')));
    // Accents removed, the description on one line; a text with line breaks, one line each part.
    EXPECT_EQ(folha(2, 22, 31), QStringLiteral("INSPECAO SANITARIA"));
    EXPECT_EQ(folha(2, 22, 20), QStringLiteral("002,5"));
    EXPECT_EQ(folha(2, 47, 2), QStringLiteral("PRIMEIRA LINHA"));
    EXPECT_EQ(folha(2, 48, 2), QStringLiteral("SEGUNDA LINHA"));
    EXPECT_EQ(folha(2, 18, 13), QStringLiteral("123.456.789-01"));
}

TEST_F(SorventsTeste, MarcaANfeSemConfirmarATransacao) {
    criaNotaServico({});
    criaNotaServico({.seq = 4702});
    imprimeServico();
    // Read in the session that printed, so the marks show although nothing is committed; the
    // separate connection below still finds "P" until the commit.
    EXPECT_EQ(valor("SELECT string_agg(situacao, ',' ORDER BY id_nota_fiscal) FROM velmo_nfe.nota_fiscal"), "A,A");
    EXPECT_TRUE(db->inTransaction());
    EXPECT_EQ(situacaoNfe(4701, sessao()), "P");  // the screen commits it
    db->commit();
    EXPECT_EQ(situacaoNfe(4702, sessao()), "A");
}

TEST_F(SorventsTeste, SemNotasETelaErrada) {
    imprimeServico();
    EXPECT_FALSE(imp.Aberto());
    EXPECT_LE(imp.Paginas().size(), 1u);
    EXPECT_FALSE(db->inTransaction());
    QObject outra;
    try {
        velmo::ExecutaImpressao(velmo::TipoDocumento::NotaSaidaAvulsaServico,
                                QStringLiteral("ex_impressao_nota_saida_avulsa_servico_Sorvents"), &outra, &imp);
        // FAIL returns from the test and throws nothing, so the handler below cannot swallow it.
        FAIL() << "a screen without the queries was accepted";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A tela de notas avulsas não foi informada: não há notas para imprimir."));
    }
}

}  // namespace

namespace {

// A failure on the second note: the job is closed, the error passes on, the first note keeps "A".
TEST_F(SorventsTeste, FalhaFechaOTrabalhoEMantemANotaJaImpressa) {
    criaNotaServico({});
    criaNotaServico({.seq = 4702});
    // Makes the second note alone fail: for 4701 the divisor is -1 and the condition holds, for
    // 4702 it is 0 and the database raises a division error. The swap has to come after the
    // fixture is built and before the run opens the query.
    dono.tributacao.SetSql(QStringLiteral(
        "SELECT base_calculo, aliquota, imposto_debitado FROM velmo_fis.tributacao_saida"
        " WHERE sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric)"
        "   AND 1 / (sequencial_nota_saida - 4702) <> 0"));
    notateste::confirmaSetup(script);
    EXPECT_ANY_THROW(velmo::ExecutaImpressao(velmo::TipoDocumento::NotaSaidaAvulsaServico,
                                             QStringLiteral("ex_impressao_nota_saida_avulsa_servico_Sorvents"), &dono, &imp));
    EXPECT_FALSE(imp.Aberto());
    // The first note was marked before the failure and must stay so; the second never got that
    // far.
    EXPECT_EQ(valor("SELECT string_agg(situacao, ',' ORDER BY id_nota_fiscal) FROM velmo_nfe.nota_fiscal"), "A,P");
}

}  // namespace
