// The return-note engine with the Dromesk Drelvan and Meskor layouts, run through the export table
// on a printer writing to a file: the golden pages, the capacity, the closing of each return once,
// the run's transaction and the formatting of the recipient and the figures.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QObject>
#include <QRegularExpression>
#include <QSettings>

#include <functional>

#include <atomic>
#include <chrono>
#include <thread>

#include "NotaSaidaTeste.h"
#include "fixtures/TestDb.h"
#include "frame/U_Impressao.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_DevolucaoMercadoria.h"
#include "library/U_Impressao_Tabela.h"
#include "platform/db/Database.h"
#include "platform/print/DotMatrixDialogs.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "printing/DonoImpressaoDocumento.h"
#include "printing/returns/LayoutNotaDevolucao.h"
#include "printing/returns/MotorNotaDevolucao.h"

using namespace notateste;

namespace {

// The export table's return-note rows, registered as the library registers them.
#define ND_LINHA(nome, forma, tipo, rotina) ND_LINHA_##tipo(nome, rotina)
// Only this expansion produces a row. The lambda captures nothing, so the unary + turns it into a
// plain function pointer, which is stored under the generic void (*)() type. FormaArgumentos::B
// records that the real signature takes two void pointers, and the pointer must be cast back to
// that signature before it is called. The trailing comma lets the rows follow one another as array
// initialisers.
#define ND_LINHA_NotaDevolucao(nome, rotina)                                                                    \
    velmo::RotinaImpressao{#nome, velmo::FormaArgumentos::B,                                                   \
                           reinterpret_cast<void (*)()>(+[](void* a, void* b) { velmo::impressao::chamaB(&rotina, a, b); }), \
                           velmo::TipoDocumento::NotaDevolucao},
// The macros down to the health certificate and freight rows expand to nothing, so the shared
// table leaves no element for document types this test does not exercise. Each type used in the
// table needs a macro here, even an empty one: ND_LINHA pastes the type onto its own name, and an
// unknown result would stay in the initialiser as an undeclared identifier.
#define ND_LINHA_NotaSaida(nome, rotina)
#define ND_LINHA_NotaSaidaAvulsaServico(nome, rotina)
#define ND_LINHA_NotaAvulsa(nome, rotina)
#define ND_LINHA_Duplicata(nome, rotina)
#define ND_LINHA_Boleto(nome, rotina)
#define ND_LINHA_CertificadoSanitario(nome, rotina)
#define ND_LINHA_GuiaTransito(nome, rotina)
#define ND_LINHA_FreteCTRC(nome, rotina)
// Table rows that have no routine are dropped in the same way, since there would be no function to
// take the address of.
#define ND_SEM_ROTINA(nome, forma, tipo)
// The table is expanded with the two macros above, so the names come from the same list the
// library uses and a renamed export shows up here without editing the test. The array has static
// storage, so the rows stay valid for as long as any registration refers to them.
const velmo::RotinaImpressao kNdRotinas[] = {VELMO_TABELA_IMPRESSAO(ND_LINHA, ND_SEM_ROTINA)};

// This text is what ExecutaImpressao looks the routine up by, so it has to match the name in the
// export table character for character.
const char kDrelvan[] = "ex_impressao_nota_devolucao_dromesk_drelvan";
const char kMeskor[] = "ex_impressao_nota_devolucao_dromesk_mesrok";

// An owner that names a rural property.
class DonoComPropriedade : public QObject, public printing::DonoImpressaoDocumento {
public:
    // The id is a double because the interface returns one. In the formatting test 0 stands for no
    // property, 4801 is a property with a row, and 4899 is an id without a row, which falls back
    // to the customer's own address.
    explicit DonoComPropriedade(double id) : id_(id) {}
    double IdPropriedadeRural() const override { return id_; }

private:
    double id_;
};

// A return, its entry note and the sale notes it refers to; keys from 4800 up.
struct Devolucao {
    // One key serves the entry note and the return alike, and the keys of items, taxes, discounts
    // and sale notes are computed from it. Two returns in one test therefore need different ids,
    // and an id below 4801 would give sale-note keys outside the range starting at 80101.
    int id = 4801;
    int numero = 1234;         // the entry note's number
    // The company goes on the entry note and on each sale note created for the return. The exports
    // that dispatch by company choose the form from it, so tests set 1 when they want the firm's
    // own form rather than a plant's.
    int empresa = 4;
    int cliente = 4601;        // as in the outgoing fixture: 4602 a person, 4603 abroad
    // The rows take products 4801 upward, whose codes run from 201 to 230. Thirty is the highest
    // count that still gives every row a product with a code; from 4831 on the fixture's products
    // have none.
    int produtos = 3;          // returned items, one per sale-note product
    // These rows use products from 4831 on, and SetUp creates four of them. What they print comes
    // from the tax group's observation, so a test that uses them also has to give the group one.
    int observacoesLinha = 0;  // items of a product without code whose tax group has an observation
    // The pointer is not owned. A test that builds the text in a std::string must keep that string
    // alive until criaDevolucao has run. An empty text is stored as NULL.
    const char* observacao = "";  // the entry note's OBSERVACOES
    // A null pointer becomes SQL NULL, the state of a return not yet printed. The tests treat 'I'
    // as printed and 'C' as cancelled, and both are final: a print of such a return writes
    // nothing.
    const char* situacao = nullptr;
    // This is the state of the entry note, separate from the return's own state above. With "D"
    // the first print closes the return; with "C" the page still prints but the return stays
    // unwritten.
    const char* situacaoNota = "D";
    int notas = 1;             // sale notes referred to
    // The third discount carries 99 so that a search of the page for "99,00" shows at once whether
    // it slipped through. The second carries 0 to separate a printed description from a printed
    // amount.
    bool descontos = false;    // 'PR' 12.5% of 30, 'CO' 5% of 0, 'ES' (left out)
    // The weight is kept as text and spliced into the SQL as a number, so the database gets
    // exactly these digits without a trip through a binary double.
    const char* pesoBruto = "520.5";
};

// The shared fixture of the return-note tests. Each test builds its data with criaDevolucao, runs
// an export with imprime, and then compares three things: the pages recorded by the printer, the
// state and number stored on the return, and the company's number sequence.
class NotaDevolucao : public NotaSaidaTeste {
protected:
    void SetUp() override {
        // The base set-up has to run first: the inserts below go through the session it opens, and
        // criaDevolucao later refers to customers and a carrier that are not created here.
        NotaSaidaTeste::SetUp();
        velmo::RegistraRotinasImpressao(kNdRotinas, std::size(kNdRotinas));
        // Products 4801 to 4834 are generated so that their attributes follow from g: code 200 + g
        // up to g = 30 and NULL after that, unit KG for even g and CX for odd. The unit matters to
        // the totals in the paged tests, where a KG row is priced by weight and a CX row by
        // quantity. All of them start in tax group 4801, whose observation is NULL, so no
        // observation prints until a test sets one.
        executaSql(
            "INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (4, 'Dromesk Drelvan', 'FRIG'),"
            " (5, 'Dromesk Meskor', 'FRIG') ON CONFLICT DO NOTHING;"
            "INSERT INTO velmo_mat.estado (uf, codigo_regiao_uf) VALUES ('PR', 1) ON CONFLICT DO NOTHING;"
            "INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, nome) VALUES"
            " (1202, 'E', 'DEVOLUCAO', 'DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABELECIMENTO');"
            "INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, unidade_medida,"
            " codigo_grupo_icms) SELECT 4800 + g, CASE WHEN g <= 30 THEN 200 + g END, 'MIUDO ' || g,"
            " 'MIUDO BOVINO CONGELADO ' || g, CASE WHEN g % 2 = 0 THEN 'KG' ELSE 'CX' END, 4801 FROM generate_series(1, 34) g;"
            "INSERT INTO velmo_ven.item_grupo_icms (codigo_grupo_icms, sequencial_categoria_pedido, destino,"
            " codigo_situacao_tributaria, aliquota, observacao) VALUES (4801, 209, 1, '000', 12, NULL);");
        imp.MostrarProgresso = false;
    }

    // Builds a complete return: its sale notes, the entry note with three tax rows, the return
    // itself, the items, the links to the sale notes and, if asked, the discounts. The items and
    // discounts all point to the first sale note, whatever the number of notes. With notas = 0
    // that note does not exist, which is why the tests using 0 also ask for no products.
    void criaDevolucao(const Devolucao& d) {
        const QString s = QString::number(d.id);
        for (int n = 1; n <= d.notas; ++n) {
            Nota venda;
            venda.seq = d.id * 100 + n - 400000;  // 80100 + ...: apart from the outgoing fixture's keys
            // Each return gets a block of twenty sale-note numbers, so that a number found on a
            // page tells which return it belongs to. Return 4801 starts at 5001, 4802 at 5021 and
            // 4803 at 5041. More than twenty notes on one return would run into the next block.
            venda.numero = 5000 + n + (d.id - 4801) * 20;
            venda.empresa = d.empresa;
            // The sale note gets no items of its own; what the return lists comes from
            // devolucao_cliente_item.
            venda.itens = 0;
            criaNota(venda);
            // The issue date is fixed because it is printed in the reference lines and in the
            // golden pages as 15/12/2026. The hour is there to show that only the date is printed.
            executaSql(QStringLiteral("UPDATE velmo_mat.nota_saida SET data_emissao = TIMESTAMP '2026-12-15 08:00' "
                                      "WHERE sequencial_nota_saida = %1").arg(venda.seq).toStdString());
        }
        // The key of the first sale note, by the same formula as in the loop with n = 1: 80101 for
        // return 4801 and 80201 for 4802. Several tests write these keys out in their own SQL.
        const int primeira = d.id * 100 + 1 - 400000;
        // The multi-argument arg() replaces all the markers in one pass, so a percent sign with a
        // digit inside the observation is not taken for a marker. Dollar quoting lets the
        // observation hold apostrophes. The tax figures agree with one another: 12% of 1234.5 is
        // 148.14 and 18% of 300 is 54, and the 300 is the figure looked for later in the
        // substitution box. numero_nota_entrada is left NULL, so an unprinted return reads "-/-".
        QString sql = QStringLiteral(
            "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, data_emissao,"
            " data_entrada, codigo_cliente, situacao, total_produtos, valor_total, valor_frete, despesas_acessorias,"
            " especie_volumes, peso_bruto, peso_liquido, tipo_frete, sequencial_transportadora, observacoes, placa_veiculo)"
            " VALUES (%1, %2, %3, TIMESTAMP '2026-12-14 00:00', TIMESTAMP '2026-12-15 00:00', %4, '%5', 1234.5, 1280.75,"
            " 45.8, 1234.56, 'CAIXA', %6, 498.25, 'C', 4601, NULLIF($o$%7$o$, ''), 'ABC1D23');"
            "INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto,"
            " tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado) VALUES"
            " (%1 * 10 + 1, %1, 1, 1, 1202, 1234.5, 12, 148.14), (%1 * 10 + 2, %1, 2, 1, 1202, 0, 0, 34.1),"
            " (%1 * 10 + 5, %1, 5, 1, 1202, 300, 18, 54);"
            "INSERT INTO velmo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, codigo_cliente, situacao)"
            " VALUES (%1, %1, %4, %8);")
                          .arg(s, QString::number(d.empresa), QString::number(d.numero), QString::number(d.cliente),
                               QString::fromLatin1(d.situacaoNota), QString::fromLatin1(d.pesoBruto),
                               QString::fromUtf8(d.observacao),
                               d.situacao ? QStringLiteral("'%1'").arg(QString::fromLatin1(d.situacao)) : QStringLiteral("NULL"));
        // Products by code in reverse of their keys, so the order is the query's.
        sql += QStringLiteral(
                   "INSERT INTO velmo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente,"
                   " sequencial_nota_saida, sequencial_produto, quantidade_devolvida, peso_devolvido, valor_unitario)"
                   " SELECT %1 * 100 + g, %1, %2, 4800 + (%3 + 1 - g), 2, 10.5 * g, 18.9 FROM generate_series(1, %3) g;"
                   "INSERT INTO velmo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente,"
                   " sequencial_nota_saida, sequencial_produto, quantidade_devolvida, peso_devolvido, valor_unitario)"
                   " SELECT %1 * 100 + 50 + g, %1, %2, 4830 + g, 1, 1, 1 FROM generate_series(1, %4) g;")
                   .arg(s, QString::number(primeira), QString::number(d.produtos), QString::number(d.observacoesLinha));
        // One link row per sale note, with consecutive keys from the first note on. With notas = 0
        // the series is empty and the return refers to nothing.
        sql += QStringLiteral(
                   "INSERT INTO velmo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente,"
                   " sequencial_nota_saida) SELECT nextval('velmo_ven.sq_devolucao_cliente_nota'), %1, %2 + g - 1"
                   " FROM generate_series(1, %3) g ON CONFLICT DO NOTHING;")
                   .arg(s, QString::number(primeira), QString::number(d.notas));
        // The discounts belong to the first sale note, not to the return, so they reach the page
        // only through the note the items point to.
        if (d.descontos)
            sql += QStringLiteral(
                       "INSERT INTO velmo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, valor, tipo,"
                       " percentual) VALUES (%1 * 10 + 1, %2, 30, 'PR', 12.5), (%1 * 10 + 2, %2, 0, 'CO', 5),"
                       " (%1 * 10 + 3, %2, 99, 'ES', 1);")
                       .arg(s, QString::number(primeira));
        // The statements are gathered in one text and sent together, in the order in which the
        // rows refer to one another: entry note, return, items, links, discounts.
        executaSql(sql.toStdString());
    }

    // The clerk's print of the selection through the export, its setup confirmed.
    void imprime(const char* exportacao, std::initializer_list<int> ids, QObject* dono = nullptr, bool recusa = false) {
        // List 0 is the selection the export reads, and it outlives a call. Without the clearing,
        // the ids of an earlier print in the same test would be printed again.
        velmo::LimpaClausulaIn(0);
        for (int id : ids) velmo::InsereClausulaIn(0, (long long)id);
        // The dialogs open inside the export call, so their answers must be queued beforehand and
        // in the order they appear: the set-up first, then the refusal message if a return is too
        // long.
        confirmaSetup(script);
        if (recusa)
            script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("A nota possui mais itens que o permitido!"),
                          platform::ui::mbOK);
        // A plain QObject does not implement DonoImpressaoDocumento, so this owner names no rural
        // property and the customer's own address is expected.
        QObject semPropriedade;
        velmo::ExecutaImpressao(velmo::TipoDocumento::NotaDevolucao, QString::fromLatin1(exportacao),
                                dono ? dono : &semPropriedade, &imp);
    }
    // Puts state and recorded number in one string so that both are checked together. "-/-" is a
    // return never closed, "I/1234" one closed under number 1234, and "I/-" one printed without a
    // number recorded on it.
    std::string situacao(int id) {
        return valor("SELECT COALESCE(situacao, '-') || '/' || COALESCE(CAST(numero_nota_entrada AS text), '-')"
                     " FROM velmo_ven.devolucao_cliente WHERE id_devolucao_cliente = " + std::to_string(id));
    }
    // The last number recorded for the company. Tests compare it after a print to see whether the
    // closing moved it, and after a refusal or a reprint to see that it did not.
    std::string sequencia(int empresa) {
        return valor("SELECT CAST(sequencia_nota AS text) FROM velmo_mat.nota_saida_sequencia WHERE codigo_empresa = " +
                     std::to_string(empresa));
    }
    // Every line of the last job that holds this text (1-based page:line).
    QString ondeEsta(const QString& texto) const {
        // Searches the recorded print calls, so a text split over two calls is not found. The
        // result is joined in page and call order, such as "1:42" or "1:69,1:70", and is empty
        // when nothing matches. That makes one comparison enough for both position and number of
        // occurrences.
        QStringList onde;
        for (std::size_t p = 0; p < imp.Paginas().size(); ++p)
            for (const auto& c : imp.Paginas()[p].chamadas)
                if (c.texto.contains(texto)) onde << QStringLiteral("%1:%2").arg(p + 1).arg(c.linha);
        return onde.join(QLatin1Char(','));
    }

    // A new printer for each test, since the framework builds a new fixture object per test.
    // Paginas() and Dump() show the last job, while DumpTrabalhos() keeps growing over all the
    // jobs of the test.
    platform::print::DotMatrixPrinter imp;
};

}  // namespace

TEST_F(NotaDevolucao, DrelvanImprimeProdutosDescontosCopiaEReferencias) {
    Devolucao d;
    d.descontos = true;
    criaDevolucao(d);
    imprime(kDrelvan, {4801});
    ASSERT_EQ(imp.Paginas().size(), 1u);
    EXPECT_TRUE(imp.Enviado());
    EXPECT_EQ(naFolha(&imp, 1, 3, 100), "XX");
    EXPECT_EQ(naFolha(&imp, 1, 3, 120), "001234");
    EXPECT_EQ(naFolha(&imp, 1, 66, 118), "001234");
    for (int linha : {22, 23, 24}) EXPECT_FALSE(naFolha(&imp, 1, linha, 6).isEmpty()) << linha;
    // The items were inserted with the highest code first, so finding 201 on the first line shows
    // that the order comes from the product code and not from the insertion.
    EXPECT_EQ(naFolha(&imp, 1, 22, 6), "201");
    EXPECT_EQ(naFolha(&imp, 1, 25, 16), "DESCONTO PROMOCIONAL.....:  12.50%");
    EXPECT_EQ(naFolha(&imp, 1, 26, 16), "DESCONTO CONCEDIDO.......:  5.00%");
    EXPECT_EQ(naFolha(&imp, 1, 26, 122), "");
    // The amount is compared on the recorded call and not through naFolha, because the padding
    // counts here: five blanks and "30,00" make a field of ten characters, which is what keeps the
    // amounts aligned on the right.
    bool achou = false;
    for (const auto& c : imp.Paginas()[0].chamadas)
        if (c.linha == 25 && c.coluna == 122) achou = c.texto == QStringLiteral("     30,00");
    EXPECT_TRUE(achou);
    EXPECT_EQ(ondeEsta(QStringLiteral("99,00")), "");  // the 'ES' discount is left out
    for (int linha : {72, 73, 74}) EXPECT_FALSE(naFolha(&imp, 1, linha, 9).isEmpty()) << linha;
    for (int linha : {75, 76}) EXPECT_EQ(naFolha(&imp, 1, linha, 17), "") << linha;
    EXPECT_EQ(naFolha(&imp, 1, 55, 5), "ENTRADA DEVOLUCAO REFERENTE A:");
    EXPECT_EQ(naFolha(&imp, 1, 56, 5), "NOTA FISCAL Nro. 5001 EMITIDA EM: 15/12/2026");
    // The 300 of the tax row of type 5. The other forms print "0,00" in this box although the data
    // is the same, so it tells the layouts apart.
    EXPECT_EQ(naFolha(&imp, 1, 43, 75), "300,00");
    EXPECT_EQ(naFolha(&imp, 1, 8, 48), "1202");
    EXPECT_EQ(naFolha(&imp, 1, 48, 5), "TRANSPORTES RODOSUL LTDA");
    // The printer notes in its dump each text it had to cut to the page width. A wrong column in a
    // layout would show up here even if the checked cells were right.
    EXPECT_FALSE(imp.Dump().contains(QStringLiteral("CortadoLargura")));
    confereGabarito(QStringLiteral("drelvan.dump"), imp.Dump(), QStringLiteral("nota_devolucao"));
    // The closing is part of the print: the state turns to 'I', the entry note's number is stored
    // on the return, and the company's sequence is raised to the same number.
    EXPECT_EQ(situacao(4801), "I/1234");
    EXPECT_EQ(sequencia(4), "1234");
}

TEST_F(NotaDevolucao, MeskorListaNoveDeDozeNotasESubstituicaoZerada) {
    Devolucao d;
    d.empresa = 5;
    d.notas = 12;
    criaDevolucao(d);
    imprime(kMeskor, {4801});
    ASSERT_EQ(imp.Paginas().size(), 1u);
    EXPECT_EQ(naFolha(&imp, 1, 51, 5), "ENTRADA DEVOLUCAO REFERENTE A:");
    for (int j = 0; j < 9; ++j)
        EXPECT_EQ(naFolha(&imp, 1, 52 + j, 5), QStringLiteral("NOTA FISCAL Nro. %1 EMITIDA EM: 15/12/2026").arg(5001 + j)) << j;
    EXPECT_EQ(ondeEsta(QStringLiteral("Nro. 5010")), "");
    EXPECT_EQ(naFolha(&imp, 1, 39, 75), "0,00");
    EXPECT_EQ(naFolha(&imp, 1, 39, 101), "0,00");
    EXPECT_EQ(naFolha(&imp, 1, 21, 6), "201");
    EXPECT_EQ(naFolha(&imp, 1, 2, 85), "XX");
    EXPECT_EQ(naFolha(&imp, 1, 72, 9), "");  // no delivery copy
    EXPECT_FALSE(imp.Dump().contains(QStringLiteral("CortadoLargura")));
    confereGabarito(QStringLiteral("meskor.dump"), imp.Dump(), QStringLiteral("nota_devolucao"));
    EXPECT_EQ(situacao(4801), "I/1234");
    EXPECT_EQ(sequencia(5), "1234");

    // Twenty rows fit the capacity; the last ones print over the tax lines, and the page says so.
    Devolucao cheia;
    cheia.id = 4802;
    cheia.empresa = 5;
    cheia.produtos = 20;
    criaDevolucao(cheia);
    imprime(kMeskor, {4802});
    ASSERT_EQ(imp.Paginas().size(), 1u);
    EXPECT_EQ(naFolha(&imp, 1, 40, 6), "220");
    // The printer records an occurrence when one text covers another. The page is still accepted:
    // the overlap is reported, not refused, and the return is closed as usual.
    bool sobreposto = false;
    for (const auto& o : imp.Paginas()[0].ocorrencias) sobreposto |= o.tipo == platform::print::Ocorrencia::Sobreposto;
    EXPECT_TRUE(sobreposto);
    EXPECT_EQ(situacao(4802), "I/1234");
}

TEST_F(NotaDevolucao, MeskorEtiquetaCadaComandoDepoisDaPrimeiraPalavra) {
    // The tag identifies the form in the database's statement log. It goes after the first word so
    // that the statement still begins with its verb, whether that is SELECT or CALL.
    const auto& l = printing::LayoutDevolucaoMeskor();
    EXPECT_EQ(printing::ComEtiqueta(QStringLiteral("SELECT a FROM b"), l.etiqueta), "SELECT /*PRG#7920*/ a FROM b");
    EXPECT_EQ(printing::ComEtiqueta(QStringLiteral("CALL velmo_ven.x(1)"), l.etiqueta), "CALL /*PRG#7920*/ velmo_ven.x(1)");
    // A layout without a tag sends its statements unchanged, so the first form and the one derived
    // from it can be told apart in the log.
    EXPECT_TRUE(printing::LayoutDevolucaoDrelvan().etiqueta.isEmpty());
    // A difference naming a field the reference lacks cannot pass unnoticed.
    EXPECT_THROW(printing::DerivaDevolucao(printing::LayoutDevolucaoDrelvan(), QStringLiteral("X"),
                                           {printing::Posicao("rodape", "nao_existe", 1, 1)}),
                 rtl::Exception);
}

TEST_F(NotaDevolucao, CapacidadeContaLinhasAntesDeDesenhar) {
    // The limit is 20 lines, made up of the item rows plus the pieces of the observation, each
    // piece holding up to 122 characters. So 19 rows with 122 characters give 20 and print, while
    // 123 characters need two pieces, give 21 and are refused. A tax-group observation counts as
    // one row even though it prints on three lines, so 19 + 1 still passes.
    const struct {
        int produtos, observacoesLinha, tamanhoObservacao;
        bool imprime;
    } casos[] = {
        {20, 0, 0, true}, {20, 0, 1, false}, {19, 0, 123, false}, {19, 0, 122, true}, {19, 1, 0, true},
    };
    // Every case gets a return of its own, because closing or cancelling one would change what a
    // second print of it does.
    int id = 4801;
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.produtos << " rows, " << c.observacoesLinha << " observation rows, "
                                        << c.tamanhoObservacao << " characters");
        Devolucao d;
        d.id = id++;
        d.produtos = c.produtos;
        d.observacoesLinha = c.observacoesLinha;
        // The string must stay in scope until criaDevolucao returns, as the struct keeps just the
        // pointer to its characters.
        const std::string obs(std::size_t(c.tamanhoObservacao), 'O');
        d.observacao = obs.c_str();
        criaDevolucao(d);
        // The text mixes the two line endings, carriage return with line feed and carriage return
        // alone, so the check below shows that both split the observation. The products without
        // code are moved to a new tax group, which leaves the coded products without an
        // observation. The insert runs for one case in the table; a second case would repeat the
        // key.
        if (c.observacoesLinha)
            executaSql("INSERT INTO velmo_ven.item_grupo_icms (codigo_grupo_icms, sequencial_categoria_pedido, destino,"
                       " codigo_situacao_tributaria, aliquota, observacao) VALUES (4802, 209, 1, '000', 0,"
                       " E'PRIMEIRA\\r\\nSEGUNDA\\rTERCEIRA');"
                       "UPDATE velmo_ven.produto SET codigo_grupo_icms = 4802 WHERE codigo_produto IS NULL");
        // A refusal ends in EAbort after its message, so the exception is the expected outcome for
        // some rows and is turned into a flag instead of failing the test.
        bool abortou = false;
        try {
            imprime(kDrelvan, {d.id}, nullptr, !c.imprime);
        } catch (const rtl::EAbort&) {
            abortou = true;
        }
        EXPECT_EQ(abortou, !c.imprime);
        // A refused return leaves no page at all, not a partly drawn one, which shows that the
        // lines are counted before drawing starts.
        EXPECT_EQ(imp.Paginas().size(), c.imprime ? 1u : 0u);
        EXPECT_EQ(situacao(d.id), c.imprime ? "I/1234" : "-/-");
        if (c.observacoesLinha) {
            EXPECT_EQ(naFolha(&imp, 1, 41, 16), "PRIMEIRA");
            EXPECT_EQ(naFolha(&imp, 1, 42, 16), "SEGUNDA");
            EXPECT_EQ(naFolha(&imp, 1, 43, 16), "TERCEIRA");
        }
        // Done() holds when each queued dialog has been shown. A refusal message that did not
        // appear would stay in the queue and fail here.
        EXPECT_TRUE(script.Done());
        executaSql("UPDATE velmo_ven.devolucao_cliente SET situacao = 'C'");  // out of the next case's way
    }
}

TEST_F(NotaDevolucao, RecusaNaSegundaEnviaAPrimeiraENaoDesenhaNadaDaSegunda) {
    // One struct is reused for three returns, so the fields not set again carry over from the
    // previous one. The second has 21 rows, one more than the form takes; the third would fit but
    // comes after the refusal.
    Devolucao d;
    criaDevolucao(d);
    d.id = 4802;
    d.numero = 1235;
    d.produtos = 21;
    criaDevolucao(d);
    d.id = 4803;
    d.numero = 1236;
    d.produtos = 2;
    criaDevolucao(d);
    // The exception reaches the caller although a page was printed: the first return is sent and
    // closed, the second refused, and the third never started. The sequence therefore stays at the
    // first number.
    EXPECT_THROW(imprime(kDrelvan, {4801, 4802, 4803}, nullptr, true), rtl::EAbort);
    EXPECT_TRUE(script.Done());
    ASSERT_EQ(imp.Paginas().size(), 1u);
    EXPECT_TRUE(imp.Enviado());
    EXPECT_EQ(naFolha(&imp, 1, 3, 120), "001234");
    EXPECT_EQ(ondeEsta(QStringLiteral("001235")), "");
    EXPECT_EQ(situacao(4801), "I/1234");
    EXPECT_EQ(situacao(4802), "-/-");
    EXPECT_EQ(situacao(4803), "-/-");
    EXPECT_EQ(sequencia(4), "1234");
}

TEST_F(NotaDevolucao, CadaDevolucaoUmaPaginaFechadaUmaVezEReimpressaoNaoEscreve) {
    for (int i = 0; i < 3; ++i) {
        Devolucao d;
        d.id = 4801 + i;
        d.numero = 1300 + i;
        criaDevolucao(d);
    }
    // The signal is counted to show where the sheets are changed. Three pages give two signals, as
    // the end of the last page is not announced by this signal.
    int novasPaginas = 0;
    QObject::connect(&imp, &platform::print::DotMatrixPrinter::paginaTerminada, [&](int) { ++novasPaginas; });
    imprime(kDrelvan, {4801, 4802, 4803});
    ASSERT_EQ(imp.Paginas().size(), 3u);
    EXPECT_EQ(novasPaginas, 2);
    EXPECT_EQ(naFolha(&imp, 3, 3, 120), "001302");
    // The three closings each write their number, and the sequence ends at the highest, 1302.
    EXPECT_EQ(sequencia(4), "1302");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(situacao(4801 + i), "I/" + std::to_string(1300 + i));

    // Reprints: printed, cancelled, or an entry note printed or cancelled; nothing is written.
    Devolucao c;
    // From here on the test mixes the four situations in which a return is already final. Their
    // ids continue at 4810, clear of the three printed above.
    c.id = 4810;
    c.numero = 1200;
    c.situacao = "C";
    criaDevolucao(c);
    Devolucao p;
    p.id = 4811;
    p.numero = 1201;
    p.situacao = "I";
    criaDevolucao(p);
    Devolucao n;  // an entry note takes no 'I' state: its cancelled one
    n.id = 4812;
    n.numero = 1202;
    n.situacaoNota = "C";
    criaDevolucao(n);
    // The recorded number is changed to 999 while the entry note keeps 1300. The page can then
    // show which of the two a reprint uses.
    executaSql("UPDATE velmo_ven.devolucao_cliente SET numero_nota_entrada = 999 WHERE id_devolucao_cliente = 4801");
    // A picture of the states and numbers of all returns in one string, compared after the reprint
    // to show that no row changed.
    const std::string antes = valor("SELECT string_agg(id_devolucao_cliente || COALESCE(situacao, '-') || "
                                    "COALESCE(CAST(numero_nota_entrada AS text), '-'), ',' ORDER BY 1) FROM velmo_ven.devolucao_cliente");
    imprime(kDrelvan, {4801, 4810, 4811, 4812});
    ASSERT_EQ(imp.Paginas().size(), 4u);
    EXPECT_EQ(naFolha(&imp, 1, 3, 120), "000999");  // the number it was recorded under
    EXPECT_EQ(naFolha(&imp, 2, 3, 120), "001200");
    EXPECT_EQ(naFolha(&imp, 4, 66, 118), "001202");
    // Each reprint carries its products as well, not just a header with the number.
    for (std::size_t p = 1; p <= 4; ++p) EXPECT_FALSE(naFolha(&imp, p, 22, 6).isEmpty()) << p;
    EXPECT_EQ(valor("SELECT string_agg(id_devolucao_cliente || COALESCE(situacao, '-') || "
                    "COALESCE(CAST(numero_nota_entrada AS text), '-'), ',' ORDER BY 1) FROM velmo_ven.devolucao_cliente"),
              antes);
    EXPECT_EQ(sequencia(4), "1302");

    // A lower number closed later leaves the sequence at the highest.
    Devolucao baixa;
    // Returns can be closed out of number order. Here 1100 is stored on its return, but the
    // sequence keeps 1302; lowering it would hand out numbers already used.
    baixa.id = 4820;
    baixa.numero = 1100;
    criaDevolucao(baixa);
    imprime(kDrelvan, {4820});
    EXPECT_EQ(situacao(4820), "I/1100");
    EXPECT_EQ(sequencia(4), "1302");
}

TEST_F(NotaDevolucao, FormataDestinatarioNumeroEPesos) {
    // The property leaves the postal code NULL and does not mention a district, which gives the
    // two rows below that expect "0" in place of a null value.
    executaSql("INSERT INTO velmo_coop.propriedade_rural (id_propriedade_rural, endereco, cidade, cep, uf, inscricao_produtor)"
               " VALUES (4801, 'ESTRADA RURAL KM 12', 'UMUARAMA', NULL, 'PR', '123.456.789')");
    // Each case prints one return and looks at one cell, so a failure points to one formatting
    // rule. The number is padded to six digits and a longer one prints whole: 1234 gives "001234"
    // and 1234567 stays as it is. A person's document is masked from the left, so eight digits
    // give "123.456.78-". Customers abroad print no document, state or postal code.
    const struct {
        const char* caso;
        int cliente;
        int numero;
        const char* cgc;  // the customer's stored digits (null: as the fixture has them)
        const char* pesoBruto;
        double propriedade;
        int linha, coluna;
        const char* esperado;
    } casos[] = {
        {"abroad: no document", 4603, 1234, nullptr, "520.5", 0, 11, 92, ""},
        {"abroad: no state", 4603, 1234, nullptr, "520.5", 0, 15, 83, ""},
        {"abroad: no postal code", 4603, 1234, nullptr, "520.5", 0, 13, 104, ""},
        {"a person of 11 digits", 4602, 1234, "12345678901", "520.5", 0, 11, 92, "123.456.789-01"},
        {"a person of 8 digits", 4602, 1234, "12345678", "520.5", 0, 11, 92, "123.456.78-"},
        {"a firm", 4601, 1234, nullptr, "520.5", 0, 11, 92, "11.222.333/0001-81"},
        {"a firm stored punctuated", 4605, 1234, nullptr, "520.5", 0, 11, 92, "11.222.333/0002-62"},
        {"four digits", 4601, 1234, nullptr, "520.5", 0, 3, 120, "001234"},
        {"seven digits", 4601, 1234567, nullptr, "520.5", 0, 3, 120, "1234567"},
        {"gross weight of 7 characters", 4601, 1234, nullptr, "520.5", 0, 52, 100, "  520,500"},
        {"gross weight of 9 characters", 4601, 1234, nullptr, "12345.5", 0, 52, 100, "12.345,500"},
        {"property: a null district", 4601, 1234, nullptr, "520.5", 4801, 13, 81, "0"},
        {"property: a null postal code", 4601, 1234, nullptr, "520.5", 4801, 13, 104, "0"},
        {"property: its address", 4601, 1234, nullptr, "520.5", 4801, 13, 5, "ESTRADA RURAL KM 12"},
        {"property: its producer registration", 4601, 1234, nullptr, "520.5", 4801, 15, 92, "123.456.789"},
        {"no property: the customer's district", 4601, 1234, nullptr, "520.5", 4899, 13, 81, "CENTRO"},
    };
    int id = 4801;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Devolucao d;
        d.id = id++;
        d.cliente = c.cliente;
        d.numero = c.numero;
        d.pesoBruto = c.pesoBruto;
        criaDevolucao(d);
        // The update goes to customer 4602, the person, whatever the case's customer is, so a case
        // that sets cgc must use that customer. The value stays for the cases after it, none of
        // which use 4602.
        if (c.cgc) executaSql("UPDATE velmo_fin.cliente SET cgc = '" + std::string(c.cgc) + "' WHERE codigo_cliente = 4602");
        DonoComPropriedade dono(c.propriedade);
        imprime(kDrelvan, {d.id}, &dono);
        // An empty expectation is stricter than an empty text: there must be no print call at that
        // cell at all. Finding the call and reading its text are therefore kept apart.
        bool achou = false;
        QString texto;
        for (const auto& ch : imp.Paginas().at(0).chamadas)
            if (ch.linha == c.linha && ch.coluna == c.coluna) achou = true, texto = ch.texto;
        EXPECT_EQ(texto, QString::fromLatin1(c.esperado));
        EXPECT_EQ(achou, *c.esperado != 0);
    }
}

TEST_F(NotaDevolucao, TransacaoAbertaRecusaEFalhaNaSegundaEnviaAPrimeira) {
    Devolucao d;
    criaDevolucao(d);
    d.id = 4802;
    d.numero = 1235;
    criaDevolucao(d);
    // The transaction is opened on the program's own connection, the one the engine would use. The
    // engine commits return by return, which it could not do inside somebody else's transaction.
    db->startTransaction();
    try {
        imprime(kDrelvan, {4801});
        ADD_FAILURE() << "printed inside an open transaction";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.message().toStdString(), "A impressão das notas não pode começar com uma transação em aberto. Nada foi impresso.");
    }
    // The refusal leaves the caller's transaction open, so the test ends it before going on to the
    // second part.
    db->rollback();
    EXPECT_TRUE(imp.Paginas().empty());
    EXPECT_EQ(situacao(4801), "-/-");
    // The refusal comes before the set-up dialog, so the confirmation queued by imprime was not
    // used. Left in the queue, it would answer the next print's dialog and put the script one step
    // out.
    script.steps.clear();

    // The closing of the second return fails: the first is sent and kept, no page of the second.
    std::string admin = testdb::adminConninfo();
    // Everything from "dbname=" to the end is replaced, so the database name has to be the last
    // field of the string. The new connection then reaches the test's own database with the
    // administrator's rights.
    admin.replace(admin.find("dbname="), std::string::npos, "dbname=" + valor("SELECT current_database()"));
    PGconn* a = PQconnectdb(admin.c_str());
    // The trigger fails the update of return 4802 alone, which makes the second closing fail while
    // the first goes through. The two statements travel in one PQexec call, which runs them as one
    // transaction and returns the result of the last.
    PGresult* r = PQexec(a, "CREATE FUNCTION velmo_ven.falha_teste() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                            " IF NEW.id_devolucao_cliente = 4802 THEN RAISE EXCEPTION 'falha injetada'; END IF; RETURN NEW; END $$;"
                            "CREATE TRIGGER falha_teste BEFORE UPDATE ON velmo_ven.devolucao_cliente FOR EACH ROW"
                            " EXECUTE FUNCTION velmo_ven.falha_teste()");
    EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
    PQclear(r);
    PQfinish(a);
    EXPECT_THROW(imprime(kDrelvan, {4801, 4802}), platform::db::DbError);
    // The failed closing costs only its own return: the page of the first is sent and kept, and
    // the second leaves neither a page nor a state. No transaction may stay open after the error,
    // or the next print would be refused.
    ASSERT_EQ(imp.Paginas().size(), 1u);
    EXPECT_TRUE(imp.Enviado());
    EXPECT_EQ(naFolha(&imp, 1, 3, 120), "001234");
    EXPECT_EQ(ondeEsta(QStringLiteral("001235")), "");
    EXPECT_EQ(situacao(4801), "I/1234");
    EXPECT_EQ(situacao(4802), "-/-");
    EXPECT_FALSE(db->inTransaction());
}

TEST_F(NotaDevolucao, DuasEstacoesFechandoAMesmaDevolucaoSoUmaEscreve) {
    Devolucao d;
    criaDevolucao(d);
    // The second station is a connection of its own, since two calls on one connection would
    // simply run one after the other and never compete for the row.
    PGconn* outra = PQconnectdb(sessao().c_str());
    ASSERT_EQ(PQstatus(outra), CONNECTION_OK);
    // The transaction is left open on purpose, so the row of the return stays locked until the
    // COMMIT below.
    executaSql("BEGIN; CALL velmo_ven.fecha_impressao_devolucao(4801, 1234, 4)");
    // The second closing offers another number, 9999, so the final state tells which station
    // wrote. The call must succeed without changing anything: it finds the return already closed
    // when the lock is released.
    std::thread segunda([&] {
        PGresult* r = PQexec(outra, "CALL velmo_ven.fecha_impressao_devolucao(4801, 9999, 4)");
        EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
        PQclear(r);
    });
    // The second station waits on the first one's row.
    while (valor("SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock' AND datname = current_database()") == "0")
        std::this_thread::yield();
    // The commit comes after the wait has been seen in the server's activity view. Committing
    // earlier could let the two closings run in turn, and the test would pass without any
    // competition.
    executaSql("COMMIT");
    // The thread is joined before its connection is closed, because it uses that connection up to
    // its last line.
    segunda.join();
    PQfinish(outra);
    EXPECT_EQ(situacao(4801), "I/1234");
    EXPECT_EQ(sequencia(4), "1234");
}

TEST_F(NotaDevolucao, LeiauteComDialogoNaoConfirmadoNaoImprimeNemEscreve) {
    Devolucao d;
    criaDevolucao(d);
    // The layout is copied and changed, so the shared one stays as it was for the other tests. The
    // engine is then run directly, since the export table would pick a layout by name.
    printing::LayoutNotaDevolucao comDialogo = printing::LayoutDevolucaoDrelvan();
    comDialogo.portao = printing::PortaoDevolucao::DialogoImpressao;
    velmo::LimpaClausulaIn(0);
    velmo::InsereClausulaIn(0, 4801LL);
    QObject dono;
    // No host return screen: the engine asks through a dialog of its own.
    script.ExpectPrint(false);
    // With the dialog refused, the run ends without an exception. There is no set-up dialog
    // either, which is why nothing else is queued and the script is already done.
    printing::MotorNotaDevolucao(&dono, imp, comDialogo).Executa();
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(imp.Paginas().empty());
    EXPECT_EQ(situacao(4801), "-/-");
    // The second run uses the same selection, which the refused run left in place. The print
    // dialog now comes first and the set-up after it, so they are queued in that order.
    script.ExpectPrint(true);
    confirmaSetup(script);
    printing::MotorNotaDevolucao(&dono, imp, comDialogo).Executa();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(imp.Paginas().size(), 1u);
    EXPECT_EQ(situacao(4801), "I/1234");
}

namespace {

// The firm's entries: returns of companies 4, 5 and 7 and one without a sale note (company 0).
class DespachoDevolucao : public NotaDevolucao {
protected:
    // Adds company 7, which has no form of its own in the dispatch, and one return for each way
    // the dispatch can go.
    void SetUp() override {
        NotaDevolucao::SetUp();
        executaSql("INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (7, 'Dromesk Sul', 'FRIG')");
        const struct {
            int id, numero, empresa, notas;
        } devolucoes[] = {{4801, 1401, 4, 1}, {4802, 1402, 5, 1}, {4803, 1403, 7, 9}, {4804, 1404, 1, 0}};
        for (const auto& d : devolucoes) {
            Devolucao r;
            r.id = d.id;
            r.numero = d.numero;
            r.empresa = d.empresa;
            r.notas = d.notas;
            // The return without sale notes gets no items either, as an item would point to a note
            // that does not exist. Without a sale note there is also nothing to read a company
            // from, so the dispatch sees 0 although the entry note says 1.
            r.produtos = d.notas ? 3 : 0;
            criaDevolucao(r);
        }
    }
    // The numbers each job printed, in the order of the jobs ("1401,1402|1403").
    QString numerosPorTrabalho(qsizetype desde) const {
        // Reads the printed numbers back from the dump of all jobs, starting at the offset taken
        // before the print, because earlier jobs stay in that dump. A number appears more than
        // once on a form, so repeats within a job are dropped. The pattern expects two zeros and
        // four digits, which holds for this fixture's numbers 1401 to 1405.
        QStringList trabalhos;
        const QStringList partes = imp.DumpTrabalhos().mid(desde).split(QStringLiteral("== trabalho"), Qt::SkipEmptyParts);
        static const QRegularExpression numero(QStringLiteral("expandido \"00(\\d{4})\""));
        for (const QString& p : partes) {
            QStringList n;
            for (auto m = numero.globalMatch(p); m.hasNext();) {
                const QString v = m.next().captured(1);
                if (!n.contains(v)) n << v;
            }
            trabalhos << n.join(QLatin1Char(','));
        }
        return trabalhos.join(QLatin1Char('|'));
    }
    // The geometry of the first page of each job ("96x150|86x160").
    QString formasPorTrabalho(qsizetype desde) const {
        // Matches page 1 alone, so a job of several pages still gives one entry and the result
        // lines up with the jobs. The lines and columns identify the form that was used.
        QStringList f;
        static const QRegularExpression pagina(QStringLiteral("== pagina 1/\\d+: (\\d+) linhas x (\\d+) colunas"));
        for (auto m = pagina.globalMatch(imp.DumpTrabalhos().mid(desde)); m.hasNext();) {
            const auto x = m.next();
            f << x.captured(1) + QLatin1Char('x') + x.captured(2);
        }
        return f.join(QLatin1Char('|'));
    }
    // One letter per return in key order: "IIII" when all were closed and "----" when none was.
    std::string situacoes() {
        return valor("SELECT string_agg(COALESCE(situacao, '-'), '' ORDER BY id_devolucao_cliente) FROM velmo_ven.devolucao_cliente");
    }
    // The second argument is the number of set-up dialogs to confirm, one for each form the
    // dispatch sends returns to. One too many would stay in the script, and one too few would
    // leave a dialog without an answer.
    void imprimeDespacho(const char* exportacao, int setups) {
        velmo::LimpaClausulaIn(0);
        for (int id : {4801, 4802, 4803, 4804}) velmo::InsereClausulaIn(0, (long long)id);
        for (int i = 0; i < setups; ++i) confirmaSetup(script);
        QObject dono;
        velmo::ExecutaImpressao(velmo::TipoDocumento::NotaDevolucao, QString::fromLatin1(exportacao), &dono, &imp);
    }
};

// A return screen of the host, its current return of company 4.
class TelaDevolucao : public invoicing::TF_DevolucaoMercadoria {
public:
    // The screen is needed for its current return only, so the action it has to supply does
    // nothing.
    void RetiraItemTrabalho() override {}
};

}  // namespace

TEST_F(DespachoDevolucao, CadaEmpresaNoFormularioDaSuaPlanta) {
    // The returns belong to companies 4, 5, 7 and 0 in selection order. With the first export this
    // gives three jobs: 1401 and 1402 alone, then 1403 and 1404 together on the firm's form, and
    // the page size of each job confirms the choice. The number of jobs is also the number of
    // set-up confirmations.
    const struct {
        const char* exportacao;
        int trabalhos;
        const char* numeros;
        const char* formas;
    } casos[] = {
        // Drelvan, Meskor, then the firm's own form for 7 and 0, each a job of its own.
        {"ex_impressao_nota_devolucao_dromesk", 3, "1401|1402|1403,1404", "96x150|96x150|86x160"},
        {"ex_impressao_nota_devolucao_dromesk_continuo", 2, "1401|1402,1403,1404", "96x150|96x150"},
        // The continuous forms send 4 and 5 to their plants' forms as well, each return by its own company.
        {"ex_impressao_nota_devolucao_dromesk_fostrel", 3, "1401|1402|1403,1404", "96x150|96x150|88x165"},
        {"ex_impressao_nota_devolucao_dromesk_poltrava", 3, "1401|1402|1403,1404", "96x150|96x150|88x165"},
    };
    TelaDevolucao tela;
    // This is key 80101, the first sale note of return 4801, so the screen points to company 4. If
    // the dispatch took the company from the screen, all four returns would go to one form.
    tela.sequencial_nota_saida = 4801 * 100 + 1 - 400000;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.exportacao);
        // The previous case closed the returns, so their state and number are cleared to let each
        // export print them as new.
        executaSql("UPDATE velmo_ven.devolucao_cliente SET situacao = NULL, numero_nota_entrada = NULL");
        // The host's screen, its current return of company 4, changes nothing.
        const qsizetype desde = imp.DumpTrabalhos().size();
        // The pointer is global and the screen is a local object, so it is set just for the call
        // and taken back at once. Other tests would otherwise see a screen that no longer exists.
        invoicing::F_DevolucaoMercadoria = &tela;
        imprimeDespacho(c.exportacao, c.trabalhos);
        invoicing::F_DevolucaoMercadoria = nullptr;
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(numerosPorTrabalho(desde).toStdString(), c.numeros);
        EXPECT_EQ(formasPorTrabalho(desde).toStdString(), c.formas);

        EXPECT_EQ(situacoes(), "IIII");
    }
}

TEST_F(DespachoDevolucao, FormularioDaFirmaComNoveNotasReferidas) {
    // Return 4803 belongs to company 7, which goes to the firm's own form, and it refers to nine
    // sale notes.
    velmo::LimpaClausulaIn(0);
    velmo::InsereClausulaIn(0, 4803LL);
    confirmaSetup(script);
    QObject dono;
    velmo::ExecutaImpressao(velmo::TipoDocumento::NotaDevolucao, QStringLiteral("ex_impressao_nota_devolucao_dromesk"), &dono, &imp);
    ASSERT_EQ(imp.Paginas().size(), 1u);
    EXPECT_EQ(naFolha(&imp, 1, 72, 2), "ENTRADA DEVOLUCAO REFERENTE A:");
    for (int j = 0; j < 6; ++j) EXPECT_FALSE(naFolha(&imp, 1, 73 + j, 2).isEmpty()) << j;
    EXPECT_EQ(naFolha(&imp, 1, 79, 2), "");
    // The amount is the entry note's additional expenses, 1234.56, shown with the thousands
    // separator.
    EXPECT_EQ(naFolha(&imp, 1, 59, 85), "1.234,56");
    EXPECT_EQ(naFolha(&imp, 1, 59, 54), "0,00");
    EXPECT_EQ(naFolha(&imp, 1, 6, 116), "XX");
    EXPECT_EQ(naFolha(&imp, 1, 4, 117), "001403");
    EXPECT_FALSE(imp.Dump().contains(QStringLiteral("CortadoLargura")));
    confereGabarito(QStringLiteral("dromesk.dump"), imp.Dump(), QStringLiteral("nota_devolucao"));
}

TEST_F(DespachoDevolucao, LeituraDaEmpresaQueFalha) {
    std::string admin = testdb::adminConninfo();
    admin.replace(admin.find("dbname="), std::string::npos, "dbname=" + valor("SELECT current_database()"));
    PGconn* a = PQconnectdb(admin.c_str());
    // Renaming the function makes each query that calls it fail, which stands in for a read that
    // goes wrong. It is done over the administrator's connection because the change is to the
    // schema, not to data.
    PGresult* r = PQexec(a, "ALTER FUNCTION velmo_mat.f_aliquota_icms(numeric) RENAME TO f_aliquota_icms_fora");
    EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
    PQclear(r);
    PQfinish(a);
    QObject dono;
    velmo::LimpaClausulaIn(0);
    // The one selection serves both calls below, since neither of them gets far enough to print.
    velmo::InsereClausulaIn(0, 4801LL);
    // The firm's form: the error passes on before anything is printed.
    EXPECT_THROW(velmo::ExecutaImpressao(velmo::TipoDocumento::NotaDevolucao, QStringLiteral("ex_impressao_nota_devolucao_dromesk"),
                                         &dono, &imp),
                 platform::db::DbError);
    // The continuous forms' entry: the warning, nothing printed.
    script.Expect(QStringLiteral("MessageBox"), QStringLiteral("Nota Fiscal não encontrada para impressão."), platform::ui::IDOK);
    // Here the database error does not reach the caller. The user sees the warning and the call
    // ends in EAbort, whereas the other export let the DbError through.
    EXPECT_THROW(velmo::ExecutaImpressao(velmo::TipoDocumento::NotaDevolucao,
                                         QStringLiteral("ex_impressao_nota_devolucao_dromesk_continuo"), &dono, &imp),
                 rtl::EAbort);
    EXPECT_TRUE(script.Done());
    ASSERT_FALSE(script.shown.empty());
    EXPECT_EQ(script.shown.back().caption, QString::fromUtf8(".:: Advertência ::."));
    // The dump of all jobs is empty, so neither call opened a job, and the four returns are still
    // unprinted.
    EXPECT_TRUE(imp.DumpTrabalhos().isEmpty());
    EXPECT_EQ(situacoes(), "----");
    EXPECT_FALSE(db->inTransaction());
}

TEST_F(DespachoDevolucao, RecusaNumaCorridaDespachadaTerminaAChamada) {
    Devolucao cheia;
    // Company 4, by default, and 21 rows: this return goes to the same form as 4801 and is one row
    // over its limit.
    cheia.id = 4805;
    cheia.numero = 1405;
    cheia.produtos = 21;
    criaDevolucao(cheia);
    velmo::LimpaClausulaIn(0);
    // The refused return stands between one that is printed before it and one of another company.
    // It ends the whole call and not just its form, so a single set-up confirmation is enough: the
    // second form's dialog never opens.
    for (int id : {4801, 4805, 4802}) velmo::InsereClausulaIn(0, (long long)id);
    confirmaSetup(script);
    script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("A nota possui mais itens que o permitido!"), platform::ui::mbOK);
    QObject dono;
    EXPECT_THROW(velmo::ExecutaImpressao(velmo::TipoDocumento::NotaDevolucao, QStringLiteral("ex_impressao_nota_devolucao_dromesk"),
                                         &dono, &imp),
                 rtl::EAbort);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(situacao(4801), "I/1401");
    EXPECT_EQ(situacao(4805), "-/-");
    EXPECT_EQ(situacao(4802), "-/-");  // Meskor's run never started
}

namespace {

const char kQuelmar[] = "ex_ImpressaoNotaDevolucaoQuelmar";
const char kGantrelo[] = "ex_impressao_nota_devolucao_gantrelo";
const char kPelvorn[] = "ex_ImpressaoNotaDevolucaoPelvorn";

}  // namespace

// The one-page forms' golden pages: Quelmar with 13 rows on 22 to 34, no quantity and no list of
// the notes referred to; Gantrelo and Pelvorn with seven notes referred to, six listed on
// Gantrelo's form and all seven on Pelvorn's; the substitution boxes "0,00".
TEST_F(NotaDevolucao, FormulariosDeUmaPaginaGabaritos) {
    // Each case lists cells with the text expected there and one text that must not occur anywhere
    // on the page. The notes in the expected texts follow from the return's key: case two is
    // return 4802, whose seven notes run from 5021 to 5027, so the sixth is 5026; case three is
    // 4803, whose seventh note is 5047.
    const struct {
        const char* exportacao;
        const char* gabarito;
        int produtos, notas;
        std::vector<std::tuple<int, int, const char*>> marcas;
        const char* semTexto;
    } casos[] = {
        {kQuelmar, "quelmar.dump", 13, 2,
         {{22, 1, "201"}, {34, 1, "213"}, {4, 96, "XX"}, {4, 128, "001234"}, {41, 85, "0,00"}, {43, 54, "0,00"},
          {43, 85, "1.234,56"}, {9, 52, "1202"}},
         "ENTRADA DEVOLUCAO REFERENTE A:"},
        {kGantrelo, "gantrelo.dump", 3, 7,
         {{29, 12, "201"}, {6, 113, "001234"}, {72, 12, "ENTRADA DEVOLUCAO REFERENTE A:"}, {73, 12, "NOTA FISCAL Nro. 5021 EMITIDA EM: 15/12/2026"},
          {78, 12, "NOTA FISCAL Nro. 5026 EMITIDA EM: 15/12/2026"}, {79, 12, ""}, {57, 83, "0,00"}, {59, 52, "0,00"}},
         "XX"},
        {kPelvorn, "pelvorn.dump", 3, 7,
         {{26, 11, "201"}, {1, 127, "001234"}, {74, 12, "ENTRADA DEVOLUCAO REFERENTE A:"}, {81, 12, "NOTA FISCAL Nro. 5047 EMITIDA EM: 15/12/2026"},
          {58, 83, "0,00"}, {61, 83, "1.234,56"}},
         "XX"},
    };
    int id = 4801;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.exportacao);
        Devolucao d;
        d.id = id++;
        d.produtos = c.produtos;
        d.notas = c.notas;
        criaDevolucao(d);
        imprime(c.exportacao, {d.id});
        ASSERT_EQ(imp.Paginas().size(), 1u);
        for (const auto& [linha, coluna, texto] : c.marcas) EXPECT_EQ(naFolha(&imp, 1, linha, coluna).toStdString(), texto) << linha << "/" << coluna;
        // The absent text is what sets the form apart from the others: one prints no list of
        // references, and the other two no "XX" mark.
        EXPECT_EQ(ondeEsta(QString::fromLatin1(c.semTexto)), "");
        confereGabarito(QString::fromLatin1(c.gabarito), imp.Dump(), QStringLiteral("nota_devolucao"));
        EXPECT_EQ(situacao(d.id), "I/1234");
        // Marks the return as cancelled, so the next case starts with no printed return left over.
        executaSql("UPDATE velmo_ven.devolucao_cliente SET situacao = 'C'");
    }
    // Quelmar prints no quantity: the rows carry the weight, unit value and total only.
    EXPECT_TRUE(script.Done());
}

// The capacity of the one-page forms, counted before a page is drawn: Quelmar's 13 rows print and
// 12 with a 142-character observation (two pieces, 14 lines) are refused; Gantrelo's 18 rows with
// two pieces print and 19 with two are refused; a 300-character observation prints as 133, 133
// and 34 on consecutive lines.
TEST_F(NotaDevolucao, CapacidadeDosFormulariosDeUmaPagina) {
    // The lines are counted as rows plus observation pieces. For the second form 18 rows and 266
    // characters give 18 + 2 = 20 and print, while 19 rows and 134 characters give 21 and are
    // refused. The first form stops at 13, so 12 rows and two pieces are one line too many.
    const struct {
        const char* exportacao;
        int produtos, tamanhoObservacao;
        bool imprime;
    } casos[] = {
        {kQuelmar, 13, 0, true}, {kQuelmar, 12, 142, false}, {kGantrelo, 18, 266, true}, {kGantrelo, 19, 134, false},
        {kPelvorn, 20, 0, true}, {kGantrelo, 3, 300, true},
    };
    int id = 4801;
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.exportacao << " " << c.produtos << " rows, " << c.tamanhoObservacao << " characters");
        Devolucao d;
        d.id = id++;
        d.produtos = c.produtos;
        std::string obs;
        // The letter changes every 133 characters, so each printed piece consists of one letter
        // and a wrong cut shows as a mixed line. With 300 characters that gives 133 A, 133 B and
        // 34 C.
        for (int i = 0; i < c.tamanhoObservacao; ++i) obs += char('A' + i / 133);
        d.observacao = obs.c_str();
        criaDevolucao(d);
        bool abortou = false;
        try {
            imprime(c.exportacao, {d.id}, nullptr, !c.imprime);
        } catch (const rtl::EAbort&) {
            abortou = true;
        }
        EXPECT_EQ(abortou, !c.imprime);
        // The refused cases must leave no page even though the case before them printed one.
        EXPECT_EQ(imp.Paginas().size(), c.imprime ? 1u : 0u);
        EXPECT_EQ(situacao(d.id), c.imprime ? "I/1234" : "-/-");
        if (c.tamanhoObservacao == 300) {
            // Two lines below the last row (29 + 3 - 1): the three pieces.
            EXPECT_EQ(naFolha(&imp, 1, 33, 22), QString(133, QLatin1Char('A')));
            EXPECT_EQ(naFolha(&imp, 1, 34, 22), QString(133, QLatin1Char('B')));
            EXPECT_EQ(naFolha(&imp, 1, 35, 22), QString(34, QLatin1Char('C')));
        }
        EXPECT_TRUE(script.Done());
        executaSql("UPDATE velmo_ven.devolucao_cliente SET situacao = 'C'");
    }
}

namespace {

const char kFostrel[] = "ex_impressao_nota_devolucao_dromesk_fostrel";
const char kPoltrava[] = "ex_impressao_nota_devolucao_dromesk_poltrava";

// Whether a page recorded covered characters.
bool temSobreposicao(const platform::print::Pagina& p) {
    for (const auto& o : p.ocorrencias)
        if (o.tipo == platform::print::Ocorrencia::Sobreposto) return true;
    return false;
}

}  // namespace

// The continuous forms' golden pages: Fostrel's 24 rows on one page, its 25th row on a second page
// after the carried-forward line and the masked boxes, and Poltrava's break at row 26, its
// carried-forward line under the masked boxes of line 52 as the form has them.
TEST_F(NotaDevolucao, FormulariosContinuosGabaritos) {
    const struct {
        const char* exportacao;
        const char* gabarito;
        int produtos;
        std::size_t paginas;
        int colunaTotal;
        std::vector<std::tuple<std::size_t, int, int, const char*>> marcas;
        bool sobrepostoNa52;
    } casos[] = {
        {kFostrel, "fostrel_24.dump", 24, 1, 110,
         {{1, 28, 10, "MIUDO BOVINO CONGELADO 1"}, {1, 3, 112, "XX"}, {1, 1, 147, "001234"}, {1, 81, 147, "001234"},
          {1, 52, 10, ""}, {1, 53, 145, "1.234,50"}, {1, 56, 45, "0,00"}, {1, 68, 3, "ENTRADA DEVOLUCAO REFERENTE A:"},
          {1, 69, 3, "NOTA FISCAL Nro. 5001 EMITIDA EM: 15/12/2026"}},
         false},
        {kFostrel, "fostrel_25.dump", 25, 2, 110,
         {{1, 53, 145, "********"}, {1, 60, 92, "*"}, {1, 62, 119, "**"}, {1, 65, 23, "********"}, {1, 81, 147, "001234"},
          {1, 68, 3, ""}, {2, 1, 147, "001234"}, {2, 81, 147, "001234"}, {2, 13, 3, "4601 - ACOUGUE BOM PRECO"},
          {2, 29, 10, "MIUDO BOVINO CONGELADO 9"}, {2, 30, 10, ""}, {2, 53, 145, "1.234,50"},
          {2, 60, 3, "TRANSPORTES RODOSUL LTDA"}, {2, 68, 3, "ENTRADA DEVOLUCAO REFERENTE A:"}},
         false},
        {kPoltrava, "poltrava_26.dump", 26, 2, 140,
         {{1, 27, 14, "MIUDO BOVINO CONGELADO 1"}, {1, 2, 115, "XX"}, {1, 3, 147, "001234"}, {1, 83, 147, "001234"},
          {1, 69, 108, ""}, {1, 62, 11, "*****"}, {2, 28, 14, "MIUDO BOVINO CONGELADO 9"}, {2, 69, 108, "001234"},
          {2, 52, 145, "1.234,50"}, {2, 64, 3, "ENTRADA DEVOLUCAO REFERENTE A:"}},
         true},
    };
    int id = 4801;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.gabarito);
        Devolucao d;
        d.id = id++;
        d.produtos = c.produtos;
        // Companies 4 and 5 would be sent on to their plants' forms, and the page under test would
        // not be printed.
        d.empresa = 1;  // the firm's own form
        criaDevolucao(d);
        imprime(c.exportacao, {d.id});
        ASSERT_EQ(imp.Paginas().size(), c.paginas);
        EXPECT_TRUE(imp.Enviado());
        for (const auto& [folha, linha, coluna, texto] : c.marcas)
            EXPECT_EQ(naFolha(&imp, folha, linha, coluna).toStdString(), texto) << folha << ":" << linha << "/" << coluna;
        // The amount carried forward is worked out again from the page itself, so the check does
        // not depend on the prices in the fixture.
        if (c.paginas == 2) {
            // The first page's rows, summed, are the amount carried to the second.
            rtl::Decimal soma(0);
            for (const auto& ch : imp.Paginas()[0].chamadas)
                if (ch.coluna == c.colunaTotal && ch.linha <= 51)
                    soma += rtl::Decimal::fromString(QString(ch.texto).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).trimmed());
            const QString total = rtl::FormatFloat(QStringLiteral("##,###,##0.00"), soma);
            EXPECT_EQ(naFolha(&imp, 1, 52, 10), QStringLiteral("A TRANSPORTAR....           ") + total);
            // The second page opens with the amount brought forward on the line where the first
            // page has its first item. Comparing the two pointers is enough here, as the table
            // holds the same constant.
            EXPECT_EQ(naFolha(&imp, 2, c.exportacao == kFostrel ? 28 : 27, 10), QStringLiteral("DE TRANSPORTE....           ") + total);
        }
        EXPECT_EQ(imp.Dump().contains(QStringLiteral("! sobreposto L052")), c.sobrepostoNa52);
        EXPECT_FALSE(imp.Dump().contains(QStringLiteral("CortadoLargura")));
        confereGabarito(QString::fromLatin1(c.gabarito), imp.Dump(), QStringLiteral("nota_devolucao"));
        EXPECT_EQ(situacao(d.id), "I/1234");
        executaSql("UPDATE velmo_ven.devolucao_cliente SET situacao = 'C'");
    }
    EXPECT_TRUE(script.Done());
}

// Where the continuous forms break: before a row, when the page is full or when the last row and
// the observation pieces that follow it would pass line 51.
TEST_F(NotaDevolucao, QuebraDosFormulariosContinuos) {
    using Confere = std::function<void()>;
    // Builds an expected observation piece: the letter that marks the piece, repeated as often as
    // the piece is long.
    auto pedaco = [](int n, char c) { return QString(n, QLatin1Char(c)); };
    // Each case carries its own check as a function, run after the print, because the cells of
    // interest differ from case to case. The functions hold references to the fixture's printer
    // and to the helper above, so they must be called inside this test.
    const struct {
        const char* caso;
        const char* exportacao;
        int produtos, tamanhoObservacao, observacoesLinha, notas;
        bool descontos;
        std::size_t paginas;
        Confere confere;
    } casos[] = {
        {"22 rows and 300 characters: the break before row 22", kFostrel, 22, 300, 0, 1, false, 2,
         [&] {
             EXPECT_TRUE(naFolha(&imp, 1, 49, 10).startsWith(QStringLiteral("A TRANSPORTAR....")));
             EXPECT_EQ(naFolha(&imp, 1, 48, 10).toStdString(), "MIUDO BOVINO CONGELADO 8");
             EXPECT_EQ(naFolha(&imp, 2, 29, 10).toStdString(), "MIUDO BOVINO CONGELADO 9");
             EXPECT_EQ(naFolha(&imp, 2, 30, 10).toStdString(), pedaco(141, 'A').toStdString());
             EXPECT_EQ(naFolha(&imp, 2, 31, 10).toStdString(), pedaco(141, 'B').toStdString());
             EXPECT_EQ(naFolha(&imp, 2, 32, 10).toStdString(), pedaco(18, 'C').toStdString());
         }},
        {"141 characters: one piece", kFostrel, 3, 141, 0, 1, false, 1,
         [&] {
             EXPECT_EQ(naFolha(&imp, 1, 31, 10).toStdString(), pedaco(141, 'A').toStdString());
             EXPECT_EQ(naFolha(&imp, 1, 32, 10).toStdString(), "");
         }},
        {"142 characters: two pieces", kPoltrava, 3, 142, 0, 1, false, 1,
         [&] {
             // One character more than a piece holds, and that one character gets a line of its
             // own. The rows of this form start on 27, so the pieces stand on 30 and 31.
             EXPECT_EQ(naFolha(&imp, 1, 30, 11).toStdString(), pedaco(141, 'A').toStdString());
             EXPECT_EQ(naFolha(&imp, 1, 31, 11).toStdString(), pedaco(1, 'B').toStdString());
         }},
        {"an observation row of three parts counts three; the last row keeps room for the pieces", kFostrel, 20, 142, 1, 1,
         false, 2,
         [&] {
             const QString onde = ondeEsta(QStringLiteral("PRIMEIRA")) + QLatin1Char('|') + ondeEsta(QStringLiteral("SEGUNDA")) +
                                  QLatin1Char('|') + ondeEsta(QStringLiteral("TERCEIRA"));
             EXPECT_EQ(onde.toStdString(), "1:42|1:43|1:44");
             EXPECT_TRUE(naFolha(&imp, 1, 50, 10).startsWith(QStringLiteral("A TRANSPORTAR....")));
             EXPECT_EQ(naFolha(&imp, 2, 29, 10).toStdString(), "MIUDO BOVINO CONGELADO 9");
             EXPECT_EQ(naFolha(&imp, 2, 30, 10).toStdString(), pedaco(141, 'A').toStdString());
             EXPECT_EQ(naFolha(&imp, 2, 31, 10).toStdString(), pedaco(1, 'B').toStdString());
         }},
        {"no item rows: header, totals and closing", kFostrel, 0, 0, 0, 0, false, 1,
         [&] {
             // A return without rows still gives a page, with its number and totals, and is closed
             // like any other. With no sale notes the reference heading is left out as well.
             EXPECT_EQ(naFolha(&imp, 1, 28, 10).toStdString(), "");
             EXPECT_EQ(naFolha(&imp, 1, 1, 147).toStdString(), "001234");
             EXPECT_EQ(naFolha(&imp, 1, 53, 145).toStdString(), "1.234,50");
             EXPECT_EQ(naFolha(&imp, 1, 68, 3).toStdString(), "");
         }},
        {"a discount of 0: its description only, the total unmoved", kFostrel, 24, 0, 0, 1, true, 2,
         [&] {
             // The discounts sort with the products by their text, so "DESCONTO" comes before
             // "MIUDO" and the concession before the promotion. They take two lines, so 24
             // products no longer fit on one page. Their amounts stand in a column of their own,
             // and the carried amount checked below is the sum of the product totals without them.
             EXPECT_EQ(naFolha(&imp, 1, 28, 10).toStdString(), "DESCONTO CONCEDIDO.......:  5.00%");
             EXPECT_EQ(naFolha(&imp, 1, 28, 135).toStdString(), "");
             EXPECT_EQ(naFolha(&imp, 1, 29, 10).toStdString(), "DESCONTO PROMOCIONAL.....:  12.50%");
             EXPECT_EQ(naFolha(&imp, 1, 29, 135).toStdString(), "30,00");
             rtl::Decimal soma(0);
             for (const auto& ch : imp.Paginas()[0].chamadas)
                 if (ch.coluna == 110 && ch.linha <= 51)
                     soma += rtl::Decimal::fromString(QString(ch.texto).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).trimmed());
             EXPECT_EQ(naFolha(&imp, 1, 52, 10),
                       QStringLiteral("A TRANSPORTAR....           ") + rtl::FormatFloat(QStringLiteral("##,###,##0.00"), soma));
         }},
        {"ten notes referred to: Fostrel lists nine", kFostrel, 3, 0, 0, 10, false, 1,
         [&] {
             // Nine positions in one string prove both the place of the lines and that the tenth
             // note was left out.
             EXPECT_EQ(ondeEsta(QStringLiteral("NOTA FISCAL Nro.")).toStdString(), "1:69,1:70,1:71,1:72,1:73,1:74,1:75,1:76,1:77");
         }},
        {"ten notes referred to: Poltrava lists all", kPoltrava, 3, 0, 0, 10, false, 1,
         [&] {
             EXPECT_EQ(naFolha(&imp, 1, 64, 3).toStdString(), "ENTRADA DEVOLUCAO REFERENTE A:");
             EXPECT_EQ(ondeEsta(QStringLiteral("NOTA FISCAL Nro.")).toStdString(), "1:65,1:66,1:67,1:68,1:69,1:70,1:71,1:72,1:73,1:74");
         }},
    };
    // Done once before the loop, as repeating the insert would repeat its key. It has no effect on
    // cases without observation rows, because they use no product that lacks a code.
    executaSql("INSERT INTO velmo_ven.item_grupo_icms (codigo_grupo_icms, sequencial_categoria_pedido, destino,"
               " codigo_situacao_tributaria, aliquota, observacao) VALUES (4802, 209, 1, '000', 0,"
               " E'PRIMEIRA\\r\\nSEGUNDA\\rTERCEIRA');"
               "UPDATE velmo_ven.produto SET codigo_grupo_icms = 4802 WHERE codigo_produto IS NULL");
    int id = 4801;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Devolucao d;
        d.id = id++;
        d.produtos = c.produtos;
        d.observacoesLinha = c.observacoesLinha;
        d.notas = c.notas;
        d.descontos = c.descontos;
        d.empresa = 1;  // the firm's own form
        std::string obs;
        // One letter per 141 characters, the length of a piece on these forms, so that the pieces
        // can be told apart on the page.
        for (int i = 0; i < c.tamanhoObservacao; ++i) obs += char('A' + i / 141);
        d.observacao = obs.c_str();
        criaDevolucao(d);
        imprime(c.exportacao, {d.id});
        ASSERT_EQ(imp.Paginas().size(), c.paginas);
        c.confere();
        // Nothing of the product block passes line 51.
        for (const auto& p : imp.Paginas())
            for (const auto& ch : p.chamadas)
                if (ch.coluna == 10 || ch.coluna == 11 || ch.coluna == 14)
                    EXPECT_TRUE(ch.linha <= 52 || ch.linha >= 60) << ch.linha << " " << ch.texto.toStdString();
        EXPECT_EQ(situacao(d.id), "I/1234");
        executaSql("UPDATE velmo_ven.devolucao_cliente SET situacao = 'C'");
    }
    EXPECT_TRUE(script.Done());
}

// The continuous forms when the company cannot be read: the warning, then the firm's own form
// prints every return of the selection.
TEST_F(DespachoDevolucao, FormularioContinuoSemEmpresaAvisaEImprime) {
    // The same way in as in the other tests that change the schema: the administrator's
    // connection, turned to the database of this test.
    std::string admin = testdb::adminConninfo();
    admin.replace(admin.find("dbname="), std::string::npos, "dbname=" + valor("SELECT current_database()"));
    PGconn* a = PQconnectdb(admin.c_str());
    // Only the function that reads the company of a return is renamed. The queries of the form
    // itself still work, so the print can go on after the warning.
    PGresult* r = PQexec(a, "ALTER FUNCTION velmo_ven.empresa_devolucao(numeric) RENAME TO empresa_devolucao_fora");
    EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
    PQclear(r);
    PQfinish(a);
    script.Expect(QStringLiteral("MessageBox"), QStringLiteral("Nota Fiscal não encontrada para impressão."), platform::ui::IDOK);
    const qsizetype desde = imp.DumpTrabalhos().size();
    // One set-up is confirmed, because without a company all four returns go to one form in one
    // job. The size 88x165 shows that it is the firm's own.
    imprimeDespacho("ex_impressao_nota_devolucao_dromesk_fostrel", 1);
    EXPECT_TRUE(script.Done());
    ASSERT_FALSE(script.shown.empty());
    EXPECT_EQ(script.shown.front().caption, QString::fromUtf8(".:: Advertência ::."));
    EXPECT_EQ(numerosPorTrabalho(desde).toStdString(), "1401,1402,1403,1404");
    EXPECT_EQ(formasPorTrabalho(desde).toStdString(), "88x165");
    EXPECT_EQ(situacoes(), "IIII");
    EXPECT_FALSE(db->inTransaction());
}

namespace {

const char kNurvestaNorte[] = "ex_impressao_nota_devolucao_nurvestanorte";
const char kWeskal[] = "ex_impressao_nota_devolucao_weskal";

// The numbered forms after the print dialog: the configuration's switch, company 4's last form
// number and the entry notes' ICMS breakdown.
class DevolucaoNumerada : public NotaDevolucao {
protected:
    // `controla`: the switch as SQL ("0", "1", "NULL"); `sequencia` < 0: no sequence row.
    void numeracao(const char* controla, int sequencia) {
        // The first value is spliced in as SQL and not quoted, which is how "NULL" reaches the
        // column as a null. The old sequence row is deleted first, so the call can be repeated
        // within a test and a negative value leaves the company without a row.
        executaSql(std::string("UPDATE velmo.config_velmo SET controla_formulario = ") + controla +
                   "; DELETE FROM velmo_mat.nota_saida_sequencia WHERE codigo_empresa = 4");
        if (sequencia >= 0)
            executaSql("INSERT INTO velmo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (4, " +
                       std::to_string(sequencia) + ")");
    }
    // `linhas` ICMS lines of taxation 3 on the return's entry note.
    void resumo(int id, int linhas) {
        // The figures follow from g, so a printed line can be checked by hand: the second has
        // nature 1204, base 200, rate 12 and tax 24. The description is longer than its field on
        // the forms, where its first 20 characters print. The keys start at id * 100 + 51, apart
        // from the id * 10 + n of the note's own tax rows.
        executaSql(QStringLiteral("INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto,"
                                  " tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, observacoes)"
                                  " SELECT %1 * 100 + 50 + g, %1, 1, 3, 1202 + g, 100 * g, 12, 12 * g,"
                                  " 'ICMS DIFERIDO PARCIAL DO ESTADO ' || g FROM generate_series(1, %2) g")
                       .arg(id)
                       .arg(linhas)
                       .toStdString());
    }
    // The clerk's print: the print dialog answered, and for a form in the preview its button.
    enum class Previa { Nenhuma, Imprime, Sai };
    // Queues the answers in the order the dialogs open: the print dialog, then either the refusal
    // or the preview. The two do not go together, as a refused return never reaches the preview,
    // so callers that expect a refusal pass Previa::Nenhuma.
    void imprimeNumerado(const char* exportacao, std::initializer_list<int> ids, bool confirma = true,
                         Previa previa = Previa::Nenhuma, bool recusa = false) {
        velmo::LimpaClausulaIn(0);
        for (int id : ids) velmo::InsereClausulaIn(0, (long long)id);
        script.ExpectPrint(confirma);
        if (recusa)
            script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("A nota possui mais itens que o permitido!"), platform::ui::mbOK);
        // The preview is modal and holds the call until it is closed. The handler presses one of
        // its buttons from inside; the cast relies on the form's name in the script matching its
        // class.
        if (previa != Previa::Nenhuma)
            script.ExpectModal(QStringLiteral("PreviewImpressora"), [previa](platform::ui::Form& f) {
                auto& p = static_cast<platform::print::PreviewImpressoraMatricial&>(f);
                (previa == Previa::Imprime ? p.B_Imprime : p.B_Sair)->Press();
            });
        QObject dono;
        velmo::ExecutaImpressao(velmo::TipoDocumento::NotaDevolucao, QString::fromLatin1(exportacao), &dono, &imp);
    }
    // Sets the observation of the return itself, which is a different column from the entry note's
    // OBSERVACOES that the struct's field fills.
    Devolucao comObservacao(int id, const char* observacao) {
        Devolucao d;
        d.id = id;
        criaDevolucao(d);
        executaSql(QStringLiteral("UPDATE velmo_ven.devolucao_cliente SET observacao = $o$%1$o$ WHERE id_devolucao_cliente = %2")
                       .arg(QString::fromUtf8(observacao))
                       .arg(id)
                       .toStdString());
        return d;
    }
};

}  // namespace

// With the switch at 0 the return takes the company's next form number, prints it plainly and
// expanded on the form and its stub, and the closing writes it to the return and the sequence;
// with the switch at 1, or none, the entry note's own number prints and is written.
TEST_F(DevolucaoNumerada, NumeroDoFormularioEGabaritos) {
    // The sequence stands at 1234, the same as the entry note's number, so 1235 on the page can
    // only come from a number drawn from the sequence. The three breakdown rows take consecutive
    // lines under their heading, with natures 1203 to 1205, and the line after them is checked to
    // be empty where the form's marks include it.
    const struct {
        const char* exportacao;
        const char* gabarito;
        Previa previa;
        std::vector<std::tuple<int, int, const char*>> marcas;
    } casos[] = {
        {kNurvestaNorte, "nurvestanorte.dump", Previa::Nenhuma,
         {{2, 145, "1235"}, {61, 142, "1235"}, {2, 101, "XX"}, {22, 2, "203"}, {36, 11, "MERCADORIA DEVOLVIDA POR AVARIA"},
          {40, 80, "0,00"}, {49, 15, "0"}, {49, 116, "520,500"}, {52, 4, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"},
          {53, 4, "1203"}, {53, 13, "100,00"}, {53, 26, "ICMS DIFERIDO PARCIA"}, {53, 51, "12,00"}, {53, 68, "12,00"},
          {55, 4, "1205"}, {56, 4, ""}}},
        {kWeskal, "weskal.dump", Previa::Imprime,
         {{7, 144, "1235"}, {68, 107, "1235"}, {8, 119, "XX"}, {28, 18, "MIUDO BOVINO CONGELADO 3"}, {41, 9, "MERCADORIA DEVOLVIDA POR AVARIA"},
          {45, 90, "300,00"}, {54, 20, "0"}, {57, 10, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"},
          {58, 10, "1203"}, {60, 74, "12,00"}}},
    };
    int id = 4801;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.gabarito);
        // Reset for each form, because the print before it moved the sequence and the switch was
        // changed at the end of the case.
        numeracao("0", 1234);
        comObservacao(id, "MERCADORIA DEVOLVIDA POR AVARIA");
        resumo(id, 3);
        imprimeNumerado(c.exportacao, {id}, true, c.previa);
        EXPECT_TRUE(script.Done());
        ASSERT_EQ(imp.Paginas().size(), 1u);
        for (const auto& [linha, coluna, texto] : c.marcas)
            EXPECT_EQ(naFolha(&imp, 1, linha, coluna).toStdString(), texto) << linha << "/" << coluna;
        EXPECT_FALSE(imp.Dump().contains(QStringLiteral("CortadoLargura")));
        confereGabarito(QString::fromLatin1(c.gabarito), imp.Dump(), QStringLiteral("nota_devolucao"));
        EXPECT_EQ(situacao(id), "I/1235");
        EXPECT_EQ(sequencia(4), "1235");
        ++id;
        // The switch at 1, or no value: the entry note's own number.
        for (const char* controla : {"1", "NULL"}) {
            SCOPED_TRACE(controla);
            numeracao(controla, 1234);
            Devolucao d = comObservacao(id, "");
            imprimeNumerado(c.exportacao, {id}, true, c.previa);
            EXPECT_EQ(naFolha(&imp, 1, c.exportacao == kWeskal ? 7 : 2, c.exportacao == kWeskal ? 144 : 145).toStdString(),
                      std::to_string(d.numero));
            EXPECT_EQ(situacao(id), "I/" + std::to_string(d.numero));
            ++id;
        }
        executaSql("UPDATE velmo_ven.devolucao_cliente SET situacao = 'C'");
    }
}

// Who takes a number: a return or an entry note already final prints its recorded number and
// writes nothing; a cancelled print dialog prints, locks and writes nothing.
TEST_F(DevolucaoNumerada, EstadosNaoSorteiamNemEscrevem) {
    // The number expected on the page tells where it was read: 1234 is the entry note's, 999 the
    // one recorded on the return, and 1235 would mean that a number was drawn. A null stands for a
    // print that never happened.
    const struct {
        const char* caso;
        const char* situacao;
        const char* situacaoNota;
        bool confirma;
        const char* impresso;  // the number on the page; null: no page
    } casos[] = {
        {"entry note cancelled: its own number, nothing drawn", nullptr, "C", true, "1234"},
        {"return printed: its recorded number", "I", "D", true, "999"},
        {"print dialog cancelled: no page", nullptr, "D", false, nullptr},
    };
    int id = 4801;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        numeracao("0", 1234);
        Devolucao d;
        d.id = id++;
        d.situacao = c.situacao;
        d.situacaoNota = c.situacaoNota;
        criaDevolucao(d);
        // Gives the printed return a recorded number that differs from its entry note's. The
        // condition on the state leaves the other cases alone.
        executaSql("UPDATE velmo_ven.devolucao_cliente SET numero_nota_entrada = 999 WHERE situacao = 'I'");
        const std::string antes = situacao(d.id);
        const qsizetype trabalhos = imp.DumpTrabalhos().size();
        imprimeNumerado(kNurvestaNorte, {d.id}, c.confirma);
        EXPECT_TRUE(script.Done());
        if (c.impresso) {
            ASSERT_EQ(imp.Paginas().size(), 1u);
            EXPECT_EQ(naFolha(&imp, 1, 2, 145).toStdString(), c.impresso);
        } else {
            // The dump of all jobs must be exactly as long as before, so not even an empty job was
            // opened.
            EXPECT_EQ(imp.DumpTrabalhos().size(), trabalhos);  // no job
        }
        EXPECT_EQ(situacao(d.id), antes);
        EXPECT_EQ(sequencia(4), "1234");
        // Numbering takes an advisory lock. The count covers this database alone, so locks held by
        // other databases on the same server do not disturb it. Zero shows that no lock was taken
        // or that it was given back, and a leftover one would make other stations wait.
        EXPECT_EQ(valor("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND database = (SELECT oid FROM pg_database WHERE datname = current_database())"), "0");
        executaSql("UPDATE velmo_ven.devolucao_cliente SET situacao = 'C'");
    }
}

// The return's own observation: up to 120 characters whole on its line; a longer one as 1-150
// there and 151-450 below.
TEST_F(DevolucaoNumerada, ObservacaoDaDevolucao) {
    const struct {
        int tamanho;
        int linha36, linha37;
    } casos[] = {{120, 120, 0}, {121, 121, 0}, {200, 150, 50}};
    int id = 4801;
    // With the switch at 1 no number is drawn, so the cases do not depend on one another through
    // the sequence.
    numeracao("1", 1234);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tamanho);
        const std::string obs(std::size_t(c.tamanho), 'O');
        comObservacao(id, obs.c_str());
        imprimeNumerado(kNurvestaNorte, {id++});
        EXPECT_EQ(naFolha(&imp, 1, 36, 11).size(), c.linha36);
        EXPECT_EQ(naFolha(&imp, 1, 37, 11).size(), c.linha37);
        executaSql("UPDATE velmo_ven.devolucao_cliente SET situacao = 'C'");
    }
}

// Rows past the item area or breakdown rows past the stub's line are refused before the return is
// numbered: no number drawn, nothing written.
TEST_F(DevolucaoNumerada, CapacidadeAntesDoNumero) {
    // Two limits are tested for each form, one at a time: 14 products and 8 breakdown rows on the
    // first, 13 and 10 on the second. The first case of each form stands at both limits together,
    // and the next two go one past each.
    const struct {
        const char* exportacao;
        Previa previa;
        int produtos, resumos;
        bool imprime;
    } casos[] = {
        {kNurvestaNorte, Previa::Nenhuma, 14, 8, true}, {kNurvestaNorte, Previa::Nenhuma, 15, 0, false},
        {kNurvestaNorte, Previa::Nenhuma, 3, 9, false}, {kWeskal, Previa::Imprime, 13, 10, true},
        {kWeskal, Previa::Imprime, 14, 0, false},       {kWeskal, Previa::Imprime, 3, 11, false},
    };
    int id = 4801;
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.exportacao << " " << c.produtos << " rows, " << c.resumos << " breakdown rows");
        numeracao("0", 1234);
        Devolucao d;
        d.id = id++;
        d.produtos = c.produtos;
        criaDevolucao(d);
        resumo(d.id, c.resumos);
        bool abortou = false;
        try {
            // The preview is expected only when the return is accepted, since the count comes
            // before the page is shown.
            imprimeNumerado(c.exportacao, {d.id}, true, c.imprime ? c.previa : Previa::Nenhuma, !c.imprime);
        } catch (const rtl::EAbort&) {
            abortou = true;
        }
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(abortou, !c.imprime);
        EXPECT_EQ(imp.Paginas().size(), c.imprime ? 1u : 0u);
        EXPECT_EQ(situacao(d.id), c.imprime ? "I/1235" : "-/-");
        // A refused return must leave the sequence at 1234, which shows that the rows are counted
        // before the number is taken. Otherwise each refusal would use up a form number.
        EXPECT_EQ(sequencia(4), c.imprime ? "1235" : "1234");
        executaSql("UPDATE velmo_ven.devolucao_cliente SET situacao = 'C'");
    }
}

// A company without a sequence row is refused before anything is drawn; a preview closed without
// printing gives the number back and marks nothing.
TEST_F(DevolucaoNumerada, SemSequenciaEPreviaFechada) {
    // A negative sequence removes the company's row, while the switch still asks for a number from
    // it.
    numeracao("0", -1);
    Devolucao d;
    criaDevolucao(d);
    velmo::LimpaClausulaIn(0);
    velmo::InsereClausulaIn(0, 4801LL);
    script.ExpectPrint(true);
    // The message comes after the print dialog was confirmed and before any preview or page, so
    // these two steps are all the script holds.
    script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("A empresa 4 não tem sequência de notas cadastrada: nada foi impresso."),
                  platform::ui::mbOK);
    QObject dono;
    EXPECT_THROW(velmo::ExecutaImpressao(velmo::TipoDocumento::NotaDevolucao, QString::fromLatin1(kNurvestaNorte), &dono, &imp),
                 rtl::EAbort);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(situacao(4801), "-/-");
    // The refusal does not create the sequence row on its own; numbering starts when somebody
    // registers it.
    EXPECT_EQ(valor("SELECT count(*) FROM velmo_mat.nota_saida_sequencia WHERE codigo_empresa = 4"), "0");

    numeracao("0", 1234);
    // The page is drawn for the preview, so it already shows the number 1235. Closing the preview
    // without printing undoes the draw: the job is not sent, the sequence stays at 1234 and the
    // return can be printed later.
    imprimeNumerado(kWeskal, {4801}, true, Previa::Sai);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(naFolha(&imp, 1, 7, 144), "1235");
    EXPECT_FALSE(imp.Enviado());
    // The preview was the form's: the host's printer has its own choice back.
    EXPECT_FALSE(imp.OpcoesPreview.Preview);
    EXPECT_EQ(situacao(4801), "-/-");
    EXPECT_EQ(sequencia(4), "1234");
    EXPECT_EQ(valor("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND database = (SELECT oid FROM pg_database WHERE datname = current_database())"), "0");
    EXPECT_FALSE(db->inTransaction());
}

// Two stations number returns of one company: the second waits at the form lock until the first
// commits, and takes the number after the first's. A failure after the draw leaves no lock and
// gives the number back.
TEST_F(DevolucaoNumerada, DuasEstacoesEFalhaDepoisDoSorteio) {
    numeracao("0", 1234);
    Devolucao d;
    criaDevolucao(d);
    // The helper draws a number on another connection, runs this print while that one is still
    // open, and reports whether the print had to wait. The other station gets 1235 and this one
    // 1236, so the number was read after the lock was obtained and not before.
    const OutraEstacao outra = numeraEmOutraEstacao(4, [&] { imprimeNumerado(kNurvestaNorte, {4801}); });
    EXPECT_TRUE(outra.esperou);
    EXPECT_EQ(outra.numero, "1235");
    EXPECT_EQ(naFolha(&imp, 1, 2, 145), "1236");
    EXPECT_EQ(situacao(4801), "I/1236");
    EXPECT_EQ(sequencia(4), "1236");

    // The closing fails after the draw: the error passes on, no lock stays, the number comes back.
    Devolucao f;
    // The second part needs a return not yet printed, as a closed one would draw no number and
    // never reach the failing update.
    f.id = 4802;
    criaDevolucao(f);
    std::string admin = testdb::adminConninfo();
    admin.replace(admin.find("dbname="), std::string::npos, "dbname=" + valor("SELECT current_database()"));
    PGconn* a = PQconnectdb(admin.c_str());
    // The trigger fires on the update made by the closing. By then the number has been drawn, so
    // the failure comes at the point where both the lock and the number must be given back.
    PGresult* r = PQexec(a, "CREATE FUNCTION velmo_ven.falha_teste() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                            " IF NEW.id_devolucao_cliente = 4802 THEN RAISE EXCEPTION 'falha injetada'; END IF; RETURN NEW; END $$;"
                            "CREATE TRIGGER falha_teste BEFORE UPDATE ON velmo_ven.devolucao_cliente FOR EACH ROW"
                            " EXECUTE FUNCTION velmo_ven.falha_teste()");
    EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
    PQclear(r);
    PQfinish(a);
    EXPECT_THROW(imprimeNumerado(kNurvestaNorte, {4802}), platform::db::DbError);
    EXPECT_EQ(situacao(4802), "-/-");
    // The sequence is still 1236, so the number 1237 drawn for the failed print went back with the
    // rollback.
    EXPECT_EQ(sequencia(4), "1236");
    EXPECT_EQ(valor("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND database = (SELECT oid FROM pg_database WHERE datname = current_database())"), "0");
    EXPECT_FALSE(db->inTransaction());
    a = PQconnectdb(admin.c_str());
    // Without the trigger the same return prints. It gets 1237, the number the failed attempt had
    // held, so the failure left no gap.
    r = PQexec(a, "DROP TRIGGER falha_teste ON velmo_ven.devolucao_cliente");
    EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
    PQclear(r);
    PQfinish(a);
    imprimeNumerado(kNurvestaNorte, {4802});
    EXPECT_EQ(situacao(4802), "I/1237");
}

namespace {

const char kPalvint[] = "ex_impressao_nota_devolucao_palvint";
const char kPalvintCP[] = "ex_impressao_nota_devolucao_palvintcp";
const char kMirvosa[] = "ex_impressao_nota_devolucao_mirvosa";

// The paged forms after the print dialog: returns of as many rows as a case needs.
class DevolucaoPaginada : public DevolucaoNumerada {
protected:
    // Adds company 6, whose returns the export of the first form passes to a form of its own.
    void SetUp() override {
        DevolucaoNumerada::SetUp();
        executaSql("INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES"
                   " (6, 'Palvint Quimica', 'FRIG') ON CONFLICT DO NOTHING");
    }
    // A return of `linhas` product rows (products 201 to 230 in turn, by code), the first `zeros`
    // at price 0; its sale note with `corpo` as body observation.
    // `observacao`: one more row of a product without code whose tax group has that observation.
    Devolucao paginada(int id, int linhas, int empresa = 1, int zeros = 0, const char* corpo = "", const char* observacao = "") {
        Devolucao d;
        d.id = id;
        d.empresa = empresa;
        d.produtos = 0;
        criaDevolucao(d);
        const int venda = id * 100 + 1 - 400000;
        // The markers are replaced one after the other, with the free text last, so that nothing
        // inside the text is taken for a marker. After thirty rows the products start again, so
        // row 31 has code 201 once more. The body observation is stored on the sale note, with an
        // empty one as NULL.
        executaSql(QStringLiteral(
                       "INSERT INTO velmo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente,"
                       " sequencial_nota_saida, sequencial_produto, quantidade_devolvida, peso_devolvido, valor_unitario)"
                       " SELECT %1 * 1000 + g, %1, %2, 4800 + (g - 1) % 30 + 1, 2, 10.5, CASE WHEN g <= %4 THEN 0 ELSE 18.9 END"
                       " FROM generate_series(1, %3) g;"
                       "UPDATE velmo_mat.nota_saida SET observacoes_corpo = NULLIF($o$%5$o$, '') WHERE sequencial_nota_saida = %2")
                       .arg(id).arg(venda).arg(linhas).arg(zeros).arg(QString::fromUtf8(corpo))
                       .toStdString());
        // The observation goes to group 4801, which the coded products share, but it prints on the
        // row of a product without code, and that is the row added here. Its key ends in 999, so
        // the product rows have to stay below that count.
        if (*observacao)
            executaSql(QStringLiteral(
                           "UPDATE velmo_ven.item_grupo_icms SET observacao = $o$%3$o$ WHERE codigo_grupo_icms = 4801;"
                           "INSERT INTO velmo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente,"
                           " sequencial_nota_saida, sequencial_produto, quantidade_devolvida, peso_devolvido, valor_unitario)"
                           " VALUES (%1 * 1000 + 999, %1, %2, 4831, 1, 1, 1)")
                           .arg(id).arg(venda).arg(QString::fromUtf8(observacao))
                           .toStdString());
        return d;
    }
    // Notes of series "6" of a company, the highest `maior`.
    void serieSeis(int empresa, int maior) {
        // Gives the company a note from which the next number of the series is worked out. The key
        // depends on the company alone, so the function can be called once per company in a test.
        executaSql(QStringLiteral("INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie)"
                                  " VALUES (%1, %2, %3, '6', 'NF')")
                       .arg(90000 + empresa).arg(empresa).arg(maior).toStdString());
    }
    // Every text of the last job's sheet `folha` at `coluna`, by line.
    std::vector<int> linhasNaColuna(std::size_t folha, int coluna) const {
        // The sheet is counted from 1, as in naFolha, while the list of pages starts at 0. The
        // lines come in the order in which they were printed.
        std::vector<int> r;
        for (const auto& c : imp.Paginas()[folha - 1].chamadas)
            if (c.coluna == coluna) r.push_back(c.linha);
        return r;
    }
};

}  // namespace

// The golden pages: Palvint's 13 rows on one sheet; 14 with the carried-forward line on 34 and a
// sheet of totals; 27 over three sheets; Quimica (company 6, through Palvint's export) with its
// IPI; CP's carried-forward line on the authorisation line; Mirvosa's 18th row on its second sheet.
TEST_F(DevolucaoPaginada, Gabaritos) {
    const struct {
        const char* exportacao;
        const char* gabarito;
        int linhas, empresa;
        std::size_t folhas;
        std::vector<std::tuple<std::size_t, int, int, const char*>> marcas;
    } casos[] = {
        {kPalvint, "palvint_13.dump", 13, 1, 1,
         {{1, 20, 2, "201"}, {1, 32, 2, "213"}, {1, 4, 123, "XX"}, {1, 4, 144, "001234"}, {1, 56, 2, ""},
          {1, 39, 138, "1.234,50"}, {1, 48, 50, "PALVINT"}, {1, 48, 96, "520,500"}, {1, 53, 23, "ENTRADA DEVOLUCAO REFERENTE A:"},
          {1, 54, 23, "NOTA FISCAL Nro. 5001 EMITIDA EM: 15/12/2026"}, {1, 62, 144, "001234"}}},
        {kPalvint, "palvint_14.dump", 14, 1, 2,
         {{1, 33, 2, "214"}, {1, 34, 28, "A TRANSPORTAR....    1.653,75"}, {1, 36, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
          {1, 39, 138, "******"}, {1, 56, 2, "Folha 01 / 02 - Continua..."}, {1, 62, 144, "001234"}, {2, 21, 10, ""},
          {2, 12, 2, "4601 - ACOUGUE BOM PRECO"}, {2, 39, 138, "1.234,50"}, {2, 56, 2, "Folha 02 / 02"}}},
        {kPalvint, "palvint_27.dump", 27, 1, 3,
         {{1, 56, 2, "Folha 01 / 03 - Continua..."}, {2, 21, 10, "DE TRANSPORTE .....  1.653,75"}, {2, 22, 2, "215"},
          {2, 34, 2, "227"}, {2, 35, 28, "A TRANSPORTAR....    3.109,05"}, {2, 56, 2, "Folha 02 / 03 - Continua..."},
          {3, 21, 10, ""}, {3, 56, 2, "Folha 03 / 03"}}},
        {kPalvint, "quimica.dump", 14, 6, 2,
         {{1, 20, 6, "201"}, {1, 20, 142, "0"}, {1, 4, 108, "XX"}, {1, 34, 28, "A TRANSPORTAR....    1.653,75"},
          {1, 37, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"}, {1, 44, 4, "****************"},
          {1, 56, 3, "Folha 01 / 02 - Continua..."}, {1, 62, 142, "001234"}, {2, 48, 96, ""}, {2, 48, 52, "PALVINT"}}},
        {kPalvintCP, "palvintcp.dump", 14, 1, 2,
         {{1, 25, 2, "201"}, {1, 8, 102, "XX"}, {1, 39, 28, "A TRANSPORTAR....    1.653,75"},
          {1, 52, 2, "Folha 01 / 02 - Continua..."}, {1, 63, 144, "001234"}, {2, 42, 138, "1.234,50"}, {2, 51, 50, "PALVINT"}}},
        {kMirvosa, "mirvosa_18.dump", 18, 1, 2,
         {{1, 19, 2, "201"}, {1, 35, 2, "217"}, {1, 36, 28, "A TRANSPORTAR....    1.927,80"},
          {1, 39, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"}, {1, 59, 2, "Folha 01 / 02 - Continua..."},
          {1, 63, 40, "Cliente: 4601 - ACOUGUE BOM PRECO"}, {1, 11, 146, "14/12/2026"}, {2, 11, 148, "14/12/2026"},
          {2, 19, 10, "DE TRANSPORTE .....  1.927,80"}, {2, 20, 2, "218"}, {2, 59, 2, "Folha 02 / 02"},
          {2, 63, 105, "Valor Total: 1.280,75"}, {2, 20, 14, "MIUDO BOVINO CONGELADO 18 - 002"}, {2, 20, 91, "10,500"}}},
    };
    int id = 4801;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.gabarito);
        paginada(id, c.linhas, c.empresa);
        imprimeNumerado(c.exportacao, {id});
        EXPECT_TRUE(script.Done());
        ASSERT_EQ(imp.Paginas().size(), c.folhas);
        EXPECT_TRUE(imp.Enviado());
        for (const auto& [folha, linha, coluna, texto] : c.marcas)
            EXPECT_EQ(naFolha(&imp, folha, linha, coluna).toStdString(), texto) << folha << ":" << linha << "/" << coluna;
        EXPECT_FALSE(imp.Dump().contains(QStringLiteral("CortadoLargura")));
        EXPECT_EQ(imp.Dump().contains(QStringLiteral("! sobreposto L039")), c.exportacao == kPalvintCP);
        confereGabarito(QString::fromLatin1(c.gabarito), imp.Dump(), QStringLiteral("nota_devolucao"));
        EXPECT_EQ(situacao(id), "I/1234");
        ++id;
    }
}

// Where the paged forms break, by a table of row counts: the sheets, the footers, no row below
// the item area, the brought-forward line waiting for a positive total, an observation row's
// every line counted.
TEST_F(DevolucaoPaginada, QuebrasPorNumeroDeLinhas) {
    // Three pieces of 130, 130 and 40 characters, each of one letter. They are variables because
    // the table below keeps pointers to their characters.
    const std::string pa(130, 'A'), pb(130, 'B'), pc(40, 'C'), corpo = pa + pb + pc;
    // The brought-forward line waits until the running total is positive. With 18 of 20 rows at
    // price 0, the second sheet opens with row 218, then 219 at 37.80, and the line comes before
    // 220. For the form with 17 rows on the first sheet and 16 on each later one, 33 rows fill
    // exactly two sheets and 34 need a third.
    const struct {
        const char* caso;
        const char* exportacao;
        int linhas, zeros;
        const char* corpo;
        const char* observacao;
        std::vector<const char*> rodapes;  // the footer of each sheet
        int ultimaLinhaItens;              // no item row below it
        std::vector<std::tuple<std::size_t, int, int, const char*>> marcas;
    } casos[] = {
        {"Mirvosa, 17 rows: one sheet, no footer", kMirvosa, 17, 0, "", "", {""}, 35, {{1, 36, 28, ""}}},
        {"Mirvosa, 33 rows: sixteen on the second sheet", kMirvosa, 33, 0, "", "", {"Folha 01 / 02 - Continua...", "Folha 02 / 02"}, 35,
         {{2, 19, 10, "DE TRANSPORTE .....  1.927,80"}, {2, 35, 2, "230"}}},
        {"Mirvosa, 34 rows: three sheets, counted by their real capacities", kMirvosa, 34, 0, "", "",
         {"Folha 01 / 03 - Continua...", "Folha 02 / 03 - Continua...", "Folha 03 / 03"}, 35, {{3, 20, 2, "230"}}},
        {"Mirvosa, a zero total at the break: the brought-forward line waits for a positive one", kMirvosa, 20, 18, "", "",
         {"Folha 01 / 02 - Continua...", "Folha 02 / 02"}, 35,
         {{1, 36, 28, "A TRANSPORTAR....    0,00"}, {2, 19, 2, "218"}, {2, 20, 2, "219"}, {2, 21, 10, "DE TRANSPORTE .....  37,80"},
          {2, 22, 2, "220"}}},
        {"Palvint, a zero total: the brought-forward line before the first row after a positive one", kPalvint, 17, 15, "", "",
         {"Folha 01 / 02 - Continua...", "Folha 02 / 02"}, 34,
         {{1, 34, 28, "A TRANSPORTAR....    0,00"}, {2, 21, 2, "215"}, {2, 22, 2, "216"}, {2, 23, 10, "DE TRANSPORTE .....  198,45"},
          {2, 24, 2, "217"}}},
        {"Palvint, a body observation of 300 characters: three rows among the discounts, each a line", kPalvint, 12, 0,
         corpo.c_str(), "", {"Folha 01 / 02 - Continua...", "Folha 02 / 02"}, 34,
         {{1, 32, 2, pa.c_str()}, {1, 33, 2, pb.c_str()}, {2, 21, 10, "DE TRANSPORTE .....  1.417,50"}, {2, 22, 2, pc.c_str()}}},
        {"Palvint, an observation of three parts after 12 rows: each part a line, the third on the next sheet", kPalvint, 12, 0, "",
         "PRIMEIRA PARTE\rSEGUNDA PARTE\r\nTERCEIRA PARTE", {"Folha 01 / 02 - Continua...", "Folha 02 / 02"}, 34,
         {{1, 32, 2, "PRIMEIRA PARTE"}, {1, 33, 2, "SEGUNDA PARTE"}, {1, 34, 28, "A TRANSPORTAR....    1.417,50"},
          {2, 22, 2, "TERCEIRA PARTE"}}},
        {"Mirvosa, 306 rows: every row inside the item area", kMirvosa, 306, 0, "", "", {}, 35, {}},
    };
    int id = 4801;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        paginada(id, c.linhas, 1, c.zeros, c.corpo, c.observacao);
        imprimeNumerado(c.exportacao, {id});
        EXPECT_TRUE(script.Done());
        // The first sheet holds 17 rows and the others 16, so the rest is divided by 16 and
        // rounded up: (306 - 17 + 15) / 16 = 19, and with the first sheet 20. The other cases take
        // the number of sheets from their list of footers.
        const std::size_t folhas = c.linhas == 306 ? 1 + (306 - 17 + 15) / 16 : c.rodapes.size();
        ASSERT_EQ(imp.Paginas().size(), folhas);
        // The line of the footer differs between the two forms in the table.
        const int linhaRodape = c.exportacao == kMirvosa ? 59 : 56;
        for (std::size_t f = 0; f < c.rodapes.size(); ++f)
            EXPECT_EQ(naFolha(&imp, f + 1, linhaRodape, 2).toStdString(), c.rodapes[f]) << f + 1;
        // This case has no list of footers, so the last sheet is checked alone: it must give the
        // same number twice, which means that the total was known correctly before the printing
        // began.
        if (c.linhas == 306)
            EXPECT_EQ(naFolha(&imp, folhas, 59, 2), QStringLiteral("Folha %1 / %1").arg(folhas));
        // Every sheet is searched for texts at column 2, where the product codes stand. Lines from
        // 37 on are other parts of the form and are left out; of the rest, none may lie below the
        // last item line.
        for (std::size_t f = 1; f <= folhas; ++f)
            for (int l : linhasNaColuna(f, 2))
                if (l < 37) EXPECT_LE(l, c.ultimaLinhaItens) << "sheet " << f;
        for (const auto& [folha, linha, coluna, texto] : c.marcas)
            EXPECT_EQ(naFolha(&imp, folha, linha, coluna).toStdString(), texto) << folha << ":" << linha << "/" << coluna;
        ++id;
    }
}

// One print dialog for the call: a selection of companies 1 and 6 prints company 6 on Quimica's
// form and company 1 on Palvint's after one confirmation; cancelled, no job and no write.
TEST_F(DevolucaoPaginada, DialogoUmaVezParaOsDoisFormularios) {
    // The first return of the selection belongs to company 6 and the second to company 1, so one
    // call has to use both forms.
    paginada(4801, 3, 6);
    paginada(4802, 3, 1);
    const qsizetype antes = imp.DumpTrabalhos().size();
    // One refused dialog has to stop both forms. A second dialog would find no answer in the
    // script.
    imprimeNumerado(kPalvint, {4801, 4802}, false);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(imp.DumpTrabalhos().size(), antes);
    EXPECT_EQ(situacao(4801), "-/-");
    EXPECT_EQ(situacao(4802), "-/-");

    // The log is emptied so that the counts below cover the statements of this one call.
    db->log().clear();
    imprimeNumerado(kPalvint, {4801, 4802});
    EXPECT_TRUE(script.Done());
    // Palvint's own statements carry its tag (the return query of the dispatch and of its run, its
    // items and its notes referred to), its closing none; Quimica's carry none.
    int marcados = 0, itensQuimica = 0;
    // Sorts the statements by their tag. A tagged one must be neither the item query with the IPI
    // column, which belongs to the other form, nor a closing call. The four tagged and the single
    // IPI query also show that no statement was run twice.
    for (const QString& sql : db->log().statements()) {
        if (sql.contains(QLatin1String("/*PRG#6214*/"))) {
            ++marcados;
            EXPECT_FALSE(sql.contains(QLatin1String("AS valor_ipi")) || sql.startsWith(QLatin1String("CALL"))) << sql.toStdString();
        } else if (sql.contains(QLatin1String("AS valor_ipi"))) {
            ++itensQuimica;
        }
    }
    EXPECT_EQ(marcados, 4);
    EXPECT_EQ(itensQuimica, 1);
    // Two jobs, told apart by where they print: the code at column 6 or at column 2 on the first
    // item line. The IPI column and the weight line each occur on one form only.
    QStringList trabalhos = imp.DumpTrabalhos().mid(antes).split(QStringLiteral("== trabalho "), Qt::SkipEmptyParts);
    ASSERT_EQ(trabalhos.size(), 2);
    // Quimica's code at 6 and its IPI columns; Palvint's code at 2 and its weights.
    EXPECT_TRUE(trabalhos[0].contains(QStringLiteral("L020 C006")));
    EXPECT_TRUE(trabalhos[0].contains(QStringLiteral("L020 C150")));
    EXPECT_TRUE(trabalhos[1].contains(QStringLiteral("L020 C002")));
    EXPECT_TRUE(trabalhos[1].contains(QStringLiteral("L048 C096")));
    EXPECT_EQ(situacao(4801), "I/1234");
    EXPECT_EQ(situacao(4802), "I/1234");
}

// CP with the switch at 0: unprinted returns take the next numbers of series "6" under its lock,
// stored on their entry notes; a printed return keeps its number; a company without notes of the
// series is refused before anything prints.
TEST_F(DevolucaoPaginada, NumeracaoDaSerieSeis) {
    // The sequence at 1234 belongs to the form numbering of company 4. It must play no part here,
    // where the numbers of company 1 continue from its highest note of the series, 700.
    numeracao("0", 1234);
    serieSeis(1, 700);
    paginada(4801, 2);
    paginada(4802, 2);
    imprimeNumerado(kPalvintCP, {4801, 4802});
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(situacao(4801), "I/701");
    EXPECT_EQ(situacao(4802), "I/702");
    // The number is stored on the entry note too, together with the series and the kind. The
    // second return's number depends on that: it is the highest of the series plus one, and the
    // highest is by then 701.
    EXPECT_EQ(valor("SELECT string_agg(nota_entrada || '/' || serie || '/' || especie, ',' ORDER BY sequencial_nota_entrada)"
                    " FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada IN (4801, 4802)"),
              "701/6/NF,702/6/NF");
    // A reprint: the return is printed, its number stays and nothing is drawn.
    imprimeNumerado(kPalvintCP, {4802});
    EXPECT_EQ(naFolha(&imp, 1, 4, 144), QStringLiteral("000702"));
    EXPECT_EQ(situacao(4802), "I/702");

    // Company 4 has no note of series "6".
    Devolucao d;
    // Company 4, by default, has a row in the form sequence but no note of this series, so there
    // is nothing to count on from.
    d.id = 4803;
    criaDevolucao(d);
    velmo::LimpaClausulaIn(0);
    velmo::InsereClausulaIn(0, 4803LL);
    script.ExpectPrint(true);
    script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("A empresa 4 não tem notas da série 6: nada foi impresso."), platform::ui::mbOK);
    // The length of the dump is taken before the call, because the jobs printed above are in it.
    const qsizetype antes = imp.DumpTrabalhos().size();
    QObject dono;
    EXPECT_THROW(velmo::ExecutaImpressao(velmo::TipoDocumento::NotaDevolucao, QString::fromLatin1(kPalvintCP), &dono, &imp),
                 rtl::EAbort);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(imp.DumpTrabalhos().size(), antes);
    EXPECT_EQ(situacao(4803), "-/-");
}

// Two stations numbering in series "6": the other holds the lock and takes 701; this print waits
// and takes 702.
TEST_F(DevolucaoPaginada, DuasEstacoesNaSerieSeis) {
    numeracao("0", 1234);
    serieSeis(1, 700);
    paginada(4801, 2);
    PGconn* outra = PQconnectdb(sessao().c_str());
    ASSERT_EQ(PQstatus(outra), CONNECTION_OK);
    // Tells the main thread that the lock is held. It is atomic because the two threads use it at
    // the same time; the number next to it is read only after the join.
    std::atomic<bool> travou{false};
    std::string numeroOutra;
    std::thread estacao([&] {
        // Runs one statement on the other station's connection and returns its first value, or an
        // empty text for a command without rows. Checks for success by either of the two result
        // states.
        auto exec = [&](const char* sql) {
            PGresult* r = PQexec(outra, sql);
            std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
            EXPECT_TRUE(PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK) << PQresultErrorMessage(r);
            PQclear(r);
            return v;
        };
        // The lock taken while drawing the number lasts until the end of the transaction, so the
        // transaction has to be opened first. The note numbered 701 is then inserted inside it and
        // becomes visible to the other station at the commit.
        exec("BEGIN");
        numeroOutra = exec("SELECT CAST(velmo_mat.proximo_numero_serie_devolucao(1, 'NF', '6') AS text)");
        exec("INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie)"
             " VALUES (90101, 1, 701, '6', 'NF')");
        travou = true;
        // Waits until another connection is seen waiting for a lock, and only then commits. Inside
        // a transaction the activity view keeps showing its first picture, so the snapshot is
        // cleared on each turn; without that the loop could run for ever.
        for (;;) {
            exec("SELECT pg_stat_clear_snapshot()");
            if (exec("SELECT CAST(count(*) AS text) FROM pg_stat_activity WHERE wait_event_type = 'Lock'"
                     " AND datname = current_database() AND pid <> pg_backend_pid()") != "0")
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        exec("COMMIT");
    });
    while (!travou) std::this_thread::yield();
    // Started once the lock is known to be held, so this print has to wait for it. Had it read the
    // highest number before waiting, it would also have taken 701.
    imprimeNumerado(kPalvintCP, {4801});
    estacao.join();
    PQfinish(outra);
    EXPECT_EQ(numeroOutra, "701");
    EXPECT_EQ(naFolha(&imp, 1, 4, 144), QStringLiteral("000702"));
    EXPECT_EQ(situacao(4801), "I/702");
}

// Mirvosa's details: the carrier's document by its person type, a return without carrier, the
// return's observation on three lines, four of five notes referred to.
TEST_F(DevolucaoPaginada, DetalhesMirvosa) {
    // The carrier becomes a person, type 'F', with a document of eleven digits, so the mask for
    // persons is expected instead of the one for firms.
    executaSql("INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, tipo_pessoa) VALUES (4890, 4890, 'JOAO TRANSPORTES', 'F');"
               "UPDATE velmo_ven.transportadora SET id_entidade = 4890, cgc = '11144477735' WHERE sequencial_transportadora = 4601");
    Devolucao d;
    d.notas = 5;
    criaDevolucao(d);
    // 152 + 152 + 96 makes 400 characters, each part in its own letter, so that the three lines
    // show exactly where the text is cut.
    executaSql(QStringLiteral("UPDATE velmo_ven.devolucao_cliente SET observacao = '%1' WHERE id_devolucao_cliente = 4801")
                   .arg(QString(152, QLatin1Char('A')) + QString(152, QLatin1Char('B')) + QString(96, QLatin1Char('C')))
                   .toStdString());
    imprimeNumerado(kMirvosa, {4801});
    EXPECT_TRUE(script.Done());
    ASSERT_EQ(imp.Paginas().size(), 1u);
    EXPECT_EQ(naFolha(&imp, 1, 47, 128), QStringLiteral("111.444.777-35"));
    EXPECT_EQ(naFolha(&imp, 1, 37, 1), QString(152, QLatin1Char('A')));
    EXPECT_EQ(naFolha(&imp, 1, 38, 1), QString(152, QLatin1Char('B')));
    EXPECT_EQ(naFolha(&imp, 1, 39, 1), QString(96, QLatin1Char('C')));
    EXPECT_EQ(naFolha(&imp, 1, 54, 23), QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:"));
    EXPECT_EQ(naFolha(&imp, 1, 58, 23), QStringLiteral("NOTA FISCAL Nro. 5004 EMITIDA EM: 15/12/2026"));
    EXPECT_EQ(naFolha(&imp, 1, 59, 23), QString());

    // No carrier: "O PROPRIO" and an empty document.
    Devolucao s;
    s.id = 4802;
    criaDevolucao(s);
    executaSql("UPDATE velmo_mat.nota_entrada SET sequencial_transportadora = NULL WHERE sequencial_nota_entrada = 4802");
    imprimeNumerado(kMirvosa, {4802});
    EXPECT_EQ(naFolha(&imp, 1, 47, 1), QStringLiteral("O PROPRIO"));
    EXPECT_EQ(naFolha(&imp, 1, 47, 128), QString());
    EXPECT_EQ(situacao(4802), "I/1234");
}

namespace {

const char kOstravel[] = "ex_impressao_nota_devolucao_ostravel";

// Ostravel's returns: the lots of the first item on stock movements of their own, the form numbering
// of company 4 at 7000.
class DevolucaoOstravel : public NotaDevolucao {
protected:
    void SetUp() override {
        NotaDevolucao::SetUp();
        // The sequence is set to 7000, far from the entry notes' numbers, so a printed number
        // shows at once whether it was drawn or taken from the note.
        executaSql("INSERT INTO velmo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (4, 7000);"
                   "UPDATE velmo.config_velmo SET controla_formulario = 0");
    }
    // Adds two lots to the item with key id * 100 + 1, each tied to a stock movement of its own.
    // Because the items are created in reverse order of code, this is the product with the highest
    // code: 203 for a return of three. The movements start with the document 'ENTRADA', which the
    // closing replaces by the printed number. The return has to exist before this is called.
    void comLotes(int id) {
        const std::string s = std::to_string(id), item = std::to_string(id * 100 + 1);
        executaSql("INSERT INTO velmo_ven.conta_corrente_produto (sequencial_conta_corrente_produto, sequencial_produto, codigo_empresa,"
                   " quantidade, documento) VALUES (" + s + "1, 4801, 4, 1, 'ENTRADA'), (" + s + "2, 4801, 4, 1, 'ENTRADA');"
                   "INSERT INTO velmo_ven.devolucao_cliente_item_lote (id_devolucao_cliente_item_lote, id_devolucao_cliente_item,"
                   " numero_lote, sequencial_conta_corrente) VALUES (" + s + "1, " + item + ", 'L1', " + s + "1), (" + s + "2, " +
                   item + ", 'L2', " + s + "2)");
    }
    // The documents of the two movements in key order. "ENTRADA,ENTRADA" means that nothing was
    // stamped, and "7001,7001" that both got the number.
    std::string documentos(int id) {
        return valor("SELECT string_agg(documento, ',' ORDER BY sequencial_conta_corrente_produto) FROM velmo_ven.conta_corrente_produto"
                     " WHERE sequencial_conta_corrente_produto IN (" + std::to_string(id) + "1, " + std::to_string(id) + "2)");
    }
    void imprimeOstravel(std::initializer_list<int> ids) { imprime(kOstravel, ids); }
};

}  // namespace

// The golden page: a return with lots, a tax-group observation and three sale notes, to the rural
// property of the first; the declaration in one call at 53/2, the registration at 40/78; numbered
// from the form numbering and its lots stamped with the number.
TEST_F(DevolucaoOstravel, GabaritoComLotesReferenciasEDeclaracao) {
    Devolucao d;
    d.notas = 3;
    criaDevolucao(d);
    comLotes(4801);
    // The product with the observation is 4803, the same one that carries the lots, so that both
    // meet on one line of the page. The volumes of the three sale notes are 5, 2 and 2, and their
    // sum 9 is expected on the form. The property is set on the first sale note alone.
    executaSql("UPDATE velmo_ven.item_grupo_icms SET observacao = 'ICMS DIFERIDO CONFORME O REGULAMENTO' WHERE codigo_grupo_icms = 4801;"
               "UPDATE velmo_ven.devolucao_cliente SET observacao = 'DEVOLUCAO POR AVARIA NO TRANSPORTE' WHERE id_devolucao_cliente = 4801;"
               "UPDATE velmo_ven.produto SET observacao = 'USO VETERINARIO' WHERE sequencial_produto = 4803;"
               "INSERT INTO velmo_coop.propriedade_rural (id_propriedade_rural, nome, endereco, cidade, cep, uf, inscricao_estadual)"
               " VALUES (4801, 'SITIO BOA VISTA', 'ESTRADA DO CAFE KM 4', 'CRUZEIRO DO OESTE', '87400-000', 'PR', '9087654321');"
               "UPDATE velmo_mat.nota_saida SET id_propriedade_rural = 4801, quantidade_volumes = 5 WHERE sequencial_nota_saida = 80101;"
               "UPDATE velmo_mat.nota_saida SET quantidade_volumes = 2 WHERE sequencial_nota_saida IN (80102, 80103)");
    imprimeOstravel({4801});
    ASSERT_TRUE(script.Done());
    ASSERT_EQ(imp.Paginas().size(), 1u);
    EXPECT_EQ(naFolha(&imp, 1, 12, 2), QStringLiteral("SITIO BOA VISTA-ESTRADA DO CAFE KM 4"));
    EXPECT_EQ(naFolha(&imp, 1, 14, 64), QStringLiteral("9087654321"));
    EXPECT_EQ(naFolha(&imp, 1, 25, 8), QStringLiteral("USO VETERINARIO     Lotes: L1/L2"));
    EXPECT_FALSE(ondeEsta(QStringLiteral("DEVOLUCAO REFERENTE NF(s): 5001/5002/5003")).isEmpty());
    // The three products share the tax group, but its observation may not be repeated for each: no
    // comma in the list of positions means no second occurrence.
    EXPECT_EQ(ondeEsta(QStringLiteral("ICMS DIFERIDO CONFORME O REGULAMENTO")).count(QLatin1Char(',')), 0);
    EXPECT_EQ(naFolha(&imp, 1, 40, 78), QStringLiteral("REG. MAPA PR-0123-4"));
    EXPECT_EQ(naFolha(&imp, 1, 51, 10), QStringLiteral("9"));
    // The sequence stood at 7000, so the form takes 7001, padded to six digits. The same number is
    // then expected on the return, in the sequence and on both stock movements.
    EXPECT_EQ(naFolha(&imp, 1, 61, 5), QStringLiteral("007001"));
    // The declaration's line breaks move to the next line's start, its blank to column 2.
    EXPECT_EQ(naFolha(&imp, 1, 53, 2), QStringLiteral("Declaramos que o(s) produto(s) esta(ao) adequadamente embala"));
    EXPECT_EQ(naFolha(&imp, 1, 54, 1), QStringLiteral("do(s) e acondicionado(s) para suportar os riscos de carregam"));
    EXPECT_EQ(naFolha(&imp, 1, 59, 1), QStringLiteral("(44) 3622-1000"));
    EXPECT_TRUE(naFolha(&imp, 1, 60, 1).isEmpty());
    EXPECT_EQ(situacao(4801), "I/7001");
    EXPECT_EQ(sequencia(4), "7001");
    EXPECT_EQ(documentos(4801), "7001,7001");
    confereGabarito(QStringLiteral("ostravel.dump"), imp.Dump(), QStringLiteral("nota_devolucao"));
}

// Two returns whose first sale notes have different properties: each shows its own.
TEST_F(DevolucaoOstravel, CadaDevolucaoComAPropriedadeDaSuaVenda) {
    Devolucao a, b;
    b.id = 4802;
    b.numero = 1235;
    criaDevolucao(a);
    criaDevolucao(b);
    // The properties are tied to the sale notes 80101 and 80201, the first ones of the two
    // returns. A property read once for the whole run would show the first address on both pages.
    executaSql("INSERT INTO velmo_coop.propriedade_rural (id_propriedade_rural, nome, endereco) VALUES (4801, 'SITIO UM', 'ESTRADA 1'),"
               " (4802, 'SITIO DOIS', 'ESTRADA 2');"
               "UPDATE velmo_mat.nota_saida SET id_propriedade_rural = 4801 WHERE sequencial_nota_saida = 80101;"
               "UPDATE velmo_mat.nota_saida SET id_propriedade_rural = 4802 WHERE sequencial_nota_saida = 80201");
    imprimeOstravel({4801, 4802});
    ASSERT_EQ(imp.Paginas().size(), 2u);
    EXPECT_EQ(naFolha(&imp, 1, 12, 2), QStringLiteral("SITIO UM-ESTRADA 1"));
    // This property has no more than a name and an address. A column left NULL prints as "0".
    EXPECT_EQ(naFolha(&imp, 1, 14, 2), QStringLiteral("0"));
    EXPECT_EQ(naFolha(&imp, 2, 12, 2), QStringLiteral("SITIO DOIS-ESTRADA 2"));
}

// The rows: a references text of 56 characters on two lines, one past 155 cut; a product observation
// of 31 to 55 characters printed on one line but counted as two more for the page plan (six of them,
// a plain row and the references make two pages, the break after the last row); a return without
// sale notes prints no references row (nor a row of zeros); a sequence value ending in six zeros is
// skipped.
TEST_F(DevolucaoOstravel, LinhasDaDevolucao) {
    struct Caso {
        const char* nome;
        int notas, produtos;
        const char* preparo;
        std::function<void()> confere;
    };
    const std::vector<Caso> casos = {
        {"referencias de 56", 6, 1, "", [&] {
             // The heading takes 27 characters, and six numbers of four digits with five slashes
             // another 29, which gives 56. A line holds 55, so the last digit goes to the next
             // one.
             EXPECT_EQ(naFolha(&imp, 1, 24, 2), QStringLiteral("DEVOLUCAO REFERENTE NF(s): 5001/5002/5003/5004/5005/500"));
             EXPECT_EQ(naFolha(&imp, 1, 25, 2), QStringLiteral("6"));
         }},
        {"referencias alem de 155", 12, 1,
         "UPDATE velmo_mat.nota_saida SET nota_saida = nota_saida + 1000000000 WHERE sequencial_nota_saida BETWEEN 80201 AND 80212", [&] {
             // The numbers are raised to ten digits, so twelve of them with their slashes and the
             // heading come to 158 characters. The first line takes 55 and the second 100, and the
             // last three are dropped without a third line.
             EXPECT_EQ(naFolha(&imp, 1, 25, 2).size(), 100);
             EXPECT_TRUE(naFolha(&imp, 1, 26, 2).isEmpty());
         }},
        {"observacao de produto de 40", 1, 7,
         "UPDATE velmo_ven.produto SET observacao = 'PRODUTO DE USO VETERINARIO CONTROLADO.' WHERE sequencial_produto BETWEEN 4802 AND 4807", [&] {
             // Each observation is printed on the line under its product, so 202 stands on 23, its
             // observation on 24 and 203 on 25. The plan reserves more lines than are used, which
             // is why a second page exists although all the rows are on the first.
             ASSERT_EQ(imp.Paginas().size(), 2u);
             EXPECT_EQ(naFolha(&imp, 1, 24, 8), QStringLiteral("PRODUTO DE USO VETERINARIO CONTROLADO."));
             EXPECT_EQ(naFolha(&imp, 1, 25, 2), QStringLiteral("203"));
             EXPECT_EQ(naFolha(&imp, 1, 36, 2), QStringLiteral("DEVOLUCAO REFERENTE NF(s): 5041"));
             EXPECT_TRUE(naFolha(&imp, 1, 37, 28).startsWith(QStringLiteral("A TRANSPORTAR....    "))) << naFolha(&imp, 1, 37, 28).toStdString();
             EXPECT_EQ(naFolha(&imp, 2, 61, 5), QStringLiteral("007001"));
         }},
        {"sem notas referenciadas", 1, 2, "DELETE FROM velmo_ven.devolucao_cliente_nota WHERE id_devolucao_cliente = 4804", [&] {
             EXPECT_EQ(ondeEsta(QStringLiteral("DEVOLUCAO REFERENTE")), "");
             for (int linha = 22; linha <= 24; ++linha) EXPECT_TRUE(naFolha(&imp, 1, linha, 2).isEmpty()) << linha;
         }},
        {"seis zeros", 1, 1, "UPDATE velmo_mat.nota_saida_sequencia SET sequencia_nota = 2999999", [&] {
             // The next value after 2999999 would be 3000000, which ends in six zeros and is
             // passed over, so the form gets 3000001. Having seven digits, it prints without
             // padding.
             EXPECT_EQ(situacao(4805), "I/3000001");
             EXPECT_EQ(naFolha(&imp, 1, 61, 5), QStringLiteral("3000001"));
         }},
    };
    // The table's SQL names keys outright, such as sale notes from 80201 for the second case and
    // returns 4804 and 4805 for the last two. The order of the cases is therefore part of the
    // test, and a new one can only go at the end.
    int id = 4801;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Every case starts again from 7000, so each one expects 7001 whatever was printed before.
        // The last case then overrides the value in its own preparation.
        executaSql("UPDATE velmo_mat.nota_saida_sequencia SET sequencia_nota = 7000");
        Devolucao d;
        d.id = id;
        d.numero = 1000 + id;
        d.notas = c.notas;
        d.produtos = c.produtos;
        criaDevolucao(d);
        if (*c.preparo) executaSql(c.preparo);
        imprimeOstravel({id});
        ASSERT_TRUE(script.Done());
        c.confere();
        ++id;
    }
}

// What each return carries and writes: printed, its recorded number and nothing written; of note type
// "T", its entry note's number, its lots stamped, the sequence untouched; an entry note cancelled, no
// number drawn and nothing stamped; with form control on, the entry note's own number, stamped.
TEST_F(DevolucaoOstravel, EstadosENumeros) {
    // In the preparation %1 stands for the key of the return, while in the expected texts it
    // stands for the number of its entry note, 1000 + id. For return 4802 the form must show
    // "005802". The case that needs no preparation uses a harmless SELECT with the marker, so that
    // all of them can be filled in the same way.
    const struct {
        const char* nome;
        const char* preparo;
        int controla;
        const char* numero;     // printed at 61/5
        const char* situacao;   // the return afterwards
        const char* lotes;
    } casos[] = {
        {"impressa", "UPDATE velmo_ven.devolucao_cliente SET situacao = 'I', numero_nota_entrada = 6543 WHERE id_devolucao_cliente = %1", 0, "006543", "I/6543", "ENTRADA,ENTRADA"},
        {"tipo T", "UPDATE velmo_ven.devolucao_cliente SET tipo_nota = 'T' WHERE id_devolucao_cliente = %1", 0, "00%1", "I/-", "%1,%1"},
        {"nota cancelada", "UPDATE velmo_mat.nota_entrada SET situacao = 'C' WHERE sequencial_nota_entrada = %1", 0, "00%1", "-/-", "ENTRADA,ENTRADA"},
        {"controla formulario", "SELECT %1", 1, "00%1", "I/-", "%1,%1"},
    };
    int id = 4801;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Devolucao d;
        d.id = id;
        d.numero = 1000 + id;
        criaDevolucao(d);
        comLotes(id);
        // The switch is set in the same step, for each case anew, since the last one turns it on.
        executaSql(QString::fromLatin1(c.preparo).arg(id).toStdString() + "; UPDATE velmo.config_velmo SET controla_formulario = " +
                   std::to_string(c.controla));
        imprimeOstravel({id});
        ASSERT_TRUE(script.Done());
        const QString entrada = QString::number(d.numero);
        EXPECT_EQ(naFolha(&imp, 1, 61, 5), QString::fromLatin1(c.numero).replace(QStringLiteral("%1"), entrada));
        EXPECT_EQ(situacao(id), c.situacao);
        EXPECT_EQ(documentos(id), QString::fromLatin1(c.lotes).replace(QStringLiteral("%1"), entrada).toStdString());
        // None of the four cases may draw a number, whatever the reason, so the sequence stays at
        // 7000 throughout.
        EXPECT_EQ(sequencia(4), "7000");
        ++id;
    }
}

// A cancelled set-up prints and writes nothing and the call reports aborted; a printer that refuses
// the job leaves the return and its lots as they were.
TEST_F(DevolucaoOstravel, SetupCanceladoEImpressoraQueRecusa) {
    Devolucao d;
    criaDevolucao(d);
    comLotes(4801);
    velmo::LimpaClausulaIn(0);
    velmo::InsereClausulaIn(0, 4801LL);
    // The set-up is closed with its cancel button. The call then ends in EAbort, the job is not
    // left open on the printer, and neither the return nor its lots are touched.
    script.ExpectModal(QStringLiteral("SetupImpressora"), [](platform::ui::Form& f) {
        static_cast<platform::print::SetupImpressoraMatricial&>(f).B_Cancelar->Press();
    });
    QObject dono;
    EXPECT_THROW(velmo::ExecutaImpressao(velmo::TipoDocumento::NotaDevolucao, QString::fromLatin1(kOstravel), &dono, &imp),
                 rtl::EAbort);
    ASSERT_TRUE(script.Done());
    EXPECT_TRUE(imp.Paginas().empty());
    EXPECT_FALSE(imp.Aberto());
    EXPECT_EQ(situacao(4801), "-/-");
    EXPECT_EQ(documentos(4801), "ENTRADA,ENTRADA");

    // The printer's destination cannot be written: the job is refused.
    QSettings().setValue(QStringLiteral("Impressao/Destinos/Epson"), pasta.filePath(QStringLiteral("sem/pasta/epson.prn")));
    QString erro;
    try {
        // The call throws, and the message is kept for the check below, which looks for a part of
        // it and not for the whole text.
        imprimeOstravel({4801});
    } catch (const rtl::Exception& e) {
        erro = e.message();
    }
    EXPECT_TRUE(erro.contains(QStringLiteral("para imprimir"))) << erro.toStdString();
    EXPECT_EQ(situacao(4801), "-/-");
    EXPECT_EQ(documentos(4801), "ENTRADA,ENTRADA");
    // The number drawn for the refused job was given back, so the sequence is still 7000 and the
    // next print gets 7001. The transaction is closed as well.
    EXPECT_EQ(sequencia(4), "7000");
    EXPECT_FALSE(db->inTransaction());
}
