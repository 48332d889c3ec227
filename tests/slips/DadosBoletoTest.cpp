// The slip query on the schema, the stored slips, the observation placeholders and the database
// texts of slips, inside the test's transaction.
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include "DadosBoletoFixture.h"
#include "fixtures/TesteBanco.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/os/Folders.h"
#include "platform/rtl/Extenso.h"
#include "platform/ui/Form.h"
#include "slips/UDeDadosParaJSON.h"
#include "slips/U_EdocImpressaoBoleto.h"

#include <nlohmann/json.hpp>

using platform::ui::Form;
using rtl::Decimal;
using slips::TF_eDocImpressaoBoleto;

// Drives the slip service against the test database and compares what it reads and stores with
// rows the fixture script puts there. SetUp opens the base fixture, loads those rows and creates
// the service form. A reading test then calls abre, which fills the key list, opens the service's
// query and returns its title and note pairs, and takes further columns from that same open query
// through q(). The storing tests skip abre: they hand PDF files to GravaBoletoGerado and look at
// the tables with valorSql. The base fixture has to be up before the form is created and goes down
// after it is freed.
class DadosBoleto : public testdb::TesteBancoComDatabase {
protected:
    void SetUp() override {
        TesteBancoComDatabase::SetUp();
        // The rows go in before the form is created, because the form takes settings from the
        // configuration table at creation. A test that changes those settings has to create a form
        // of its own.
        executaSql(boletoteste::kDadosBoleto);
        servico = Form::Create<TF_eDocImpressaoBoleto>(nullptr);
    }
    void TearDown() override {
        // googletest runs TearDown even when SetUp failed, so the form may still be null here. It
        // is freed while the base fixture is still up.
        if (servico) servico->Free();
        TesteBancoComDatabase::TearDown();
    }
    // The slip query of a run over the titles (key 10) or the notes (key 9).
    std::vector<std::pair<long long, long long>> abre(bool avulso, const QString& origem, const std::vector<long long>& chaves,
                                                       int opcao = 0, const QDateTime& base = QDateTime(QDate(2026, 12, 11), QTime())) {
        const int chave = origem == u"A" ? 9 : 10;
        // The key list outlives one run, so it is emptied first. Without this a second abre in the
        // same test would add its keys to the earlier ones, and the case with no keys would still
        // find titles.
        velmo::LimpaClausulaIn(chave);
        for (long long c : chaves) velmo::InsereClausulaIn(chave, c);
        servico->AbreConsultaBoletos(avulso, origem, opcao, base);
        std::vector<std::pair<long long, long long>> linhas;
        auto& q = *servico->Q_Impressao_Boleto_Laser;
        // The walk leaves the query at its end. A test that has several rows must call posiciona
        // before it reads columns; after a run of a single row the tests also read that row
        // directly.
        for (q.First(); !q.Eof(); q.Next())
            linhas.emplace_back(q.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsInteger(), q.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsInteger());
        return linhas;
    }
    platform::db::Query& q() { return *servico->Q_Impressao_Boleto_Laser; }
    // Moves the query to the first row of the title and tells whether there is one. A title of two
    // notes can have two rows, so the title number alone does not pick the note.
    bool posiciona(long long titulo) { return q().Locate("SEQUENCIAL_TITULO_RECEBER", titulo); }

    // Owned by the fixture: created in SetUp without an owner and released with Free in TearDown.
    TF_eDocImpressaoBoleto* servico = nullptr;
};

using Linhas = std::vector<std::pair<long long, long long>>;

// A slip PDF as the PDF writer would have left it.
static QString escrevePdf(const QTemporaryDir& pasta, const char* nome, const char* conteudo) {
    const QString caminho = pasta.filePath(QString::fromLatin1(nome));
    QFile f(caminho);
    // The content is written up to its first zero byte, so it has to be plain text. The file lives
    // as long as the temporary folder object, which the caller must keep until the slip is stored.
    if (f.open(QIODevice::WriteOnly)) f.write(conteudo);
    return caminho;
}


TEST_F(DadosBoleto, CreationStateAndBothQueryTexts) {
    // The change comes before Create because the form reads both methods once, at creation. The
    // form from SetUp already exists by now, hence the second one.
    executaSql("UPDATE velmo.config_velmo SET calculo_faturamento = 'METODO_E', calculo_mora = 'METODO_C'");
    TF_eDocImpressaoBoleto* s = Form::Create<TF_eDocImpressaoBoleto>(nullptr);
    EXPECT_EQ(s->Empresa.toInt(), 0);
    EXPECT_EQ(s->ID_SERASA_PEFIN_ITEM, 0);
    EXPECT_EQ(s->Imprimir, 1);
    EXPECT_EQ(s->Faturamento, 0);
    EXPECT_EQ(s->NotaDevolucao, 0);
    EXPECT_EQ(s->Metodo_Faturamento, "METODO_E");
    EXPECT_EQ(s->Calculo_Mora, "METODO_C");
    EXPECT_TRUE(s->sql_boleto_laser.contains("/*CRITERIO-00(I)*/"));
    // The counts pin how often the criterion marker stands in each text: twice in the laser text,
    // once in the stand-alone one. An edit that drops or doubles a marker fails here before any
    // query is run.
    EXPECT_EQ(s->sql_boleto_laser.count("/*CRITERIO-01(I)*/"), 2);
    EXPECT_EQ(s->sql_boleto_avulso.count("/*CRITERIO-01(I)*/"), 1);
    s->Free();
}

TEST_F(DadosBoleto, LaserAndStandAloneTextsSelectTheirTitles) {
    // The four titles differ in what they hang on: 4721 has a note and a bank, 4722 has no bank,
    // 4723 has two notes and so gives two rows, and 4724 reaches note 4711 through its order. The
    // laser text takes them all; the stand-alone text drops 4722 and 4724. Choosing by note 4712
    // gives title 4723 once, without its row for note 4711.
    struct {
        const char* caso;
        bool avulso;
        const char* origem;
        std::vector<long long> chaves;
        Linhas linhas;  // title and note, in the run's order
    } casos[] = {
        {"laser, títulos: sem banco também, dois de duas notas, o do pedido pela nota do pedido", false, "M",
         {4721, 4722, 4723, 4724}, {{4721, 4711}, {4722, 4712}, {4723, 4711}, {4723, 4712}, {4724, 4711}}},
        {"avulso, títulos: só de nota e de banco", true, "M", {4721, 4722, 4723, 4724}, {{4721, 4711}, {4723, 4711}, {4723, 4712}}},
        {"laser, chave 10 escolhe", false, "M", {4721}, {{4721, 4711}}},
        {"laser, chave 9 escolhe pela nota", false, "A", {4712}, {{4722, 4712}, {4723, 4712}}},
        {"avulso, chave 9", true, "A", {4711}, {{4721, 4711}, {4723, 4711}}},
        {"nada escolhido", false, "M", {}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Linhas obtidas = abre(c.avulso, QString::fromLatin1(c.origem), c.chaves);
        // Two notes of one title come in either order.
        std::sort(obtidas.begin(), obtidas.end());
        EXPECT_EQ(obtidas, c.linhas);
    }
    // A settled title is left out.
    executaSql("UPDATE velmo_fin.titulo_receber SET data_baixa = '2026-11-20' WHERE sequencial_titulo_receber = 4721");
    EXPECT_EQ(abre(false, "M", {4721, 4722}), (Linhas{{4722, 4712}}));
}

TEST_F(DadosBoleto, ValueOptionsDueDatesAndComputedColumns) {
    executaSql("UPDATE velmo_fin.titulo_receber SET valor_recebido = 30, desconto = 10, data_desconto = '2026-11-20' "
               "WHERE sequencial_titulo_receber = 4721");
    // Option 0 gives the title's full 100, option 1 what is left after the 30 received, 70. The
    // discount of 10 does not come off, the run's date of 11 December being past its limit of 20
    // November. Option 2 adds the charges and also moves the due date to the run's date, where the
    // other two keep 1 December.
    struct {
        int opcao;
        const char* valor;
        QDate vencimento;
    } casos[] = {
        {0, "100", QDate(2026, 12, 1)},
        {1, "70", QDate(2026, 12, 1)},
        // 10 days late: 70 + 2% fine (1.40) + 10 × 0.10 a day.
        {2, "72.4", QDate(2026, 12, 11)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.opcao);
        abre(false, "M", {4721}, c.opcao);
        ASSERT_TRUE(posiciona(4721));
        EXPECT_EQ(q().FieldByName("VALOR").AsDecimal(), Decimal::fromString(QString::fromLatin1(c.valor)));
        EXPECT_EQ(q().FieldByName("DATA_VENCIMENTO").AsDate(), c.vencimento);
    }
    // Opened again with option 0, since the loop ended on option 2 and its later due date would
    // change the date columns below.
    abre(false, "M", {4721});
    ASSERT_TRUE(posiciona(4721));
    // Several texts are derived from the due date of 1 December 2026: 3356 is day 335 of the year
    // followed by the last digit of 2026, 011226 is day, month and two-digit year, and the protest
    // date lies 5 days later. The formatted assignor code is 7654321 with its digit 9 appended.
    // 4701/ ends in the slash because the title has no representative.
    struct {
        const char* coluna;
        const char* valor;
        bool numero;
    } colunas[] = {
        {"VALOR_DESCONTO", "10", true}, {"VALOR_MULTA", "2", true}, {"DATA_PROTESTO", "06/12/2026", false},
        {"VENCIMENTO_JULIANO", "3356", false}, {"DATA_VENCIMENTO_HSBC", "011226", false}, {"PARCELA", "001", false},
        {"CIP", "000", false}, {"SITUACAO_APROVACAO", "A", false}, {"CODIGO_CEDENTE", "7654321", false},
        {"DIGITO_CEDENTE", "9", false}, {"CODIGO_CEDENTE_FORMATADO", "76543219", false}, {"NUMERO_TITULO", "5001-1", false},
        {"CNPJ_CLIENTE", "12345678000195", false}, {"NOME_CLIENTE", "Mercado Boleto Ltda", false},
        {"TIPO_IDENTIFICADOR_BOLETO", "4", true}, {"COBRANCA_REGISTRADA", "1", true}, {"BOLETO_RESPONSABILIDADE", "B", false},
        {"SEQ_CONTA_CORRENTE_DEFAULT", "4701", true}, {"CONTA_CORRENTE_DEFAULT", "12345", false},
        {"CARTEIRA_IMPRESSAO", "09", false}, {"CODIGO_CLIENTE_REPRESENTANTE", "4701/", false},
        {"DESCONTO_ABATIMENTO", "0", true}, {"SACADOR_AVALISTA_CNPJ", "11.222.333/0001-81", false},
        {"ENDERECO_CEDENTE", "Rua das Indústrias, 10 Distrito", false},
        {"COMPLEMENTO_CEDENTE", "85800-000 - Cascavel - PR", false},
    };
    for (const auto& c : colunas) {
        SCOPED_TRACE(c.coluna);
        auto& f = q().FieldByName(QString::fromLatin1(c.coluna));
        // Numbers are compared as decimals, so the expected text need not repeat the column's
        // number of decimals.
        if (c.numero)
            EXPECT_EQ(f.AsDecimal(), Decimal::fromString(QString::fromLatin1(c.valor)));
        else
            EXPECT_EQ(f.AsString(), QString::fromUtf8(c.valor));
    }
    // The document number follows the bank's choice.
    for (auto [escolha, numero] : {std::pair{"P", "900"}, std::pair{"N", "5001"}, std::pair{"T", "5001-1"}}) {
        SCOPED_TRACE(escolha);
        // P gives the order's number, N the note's and T the title's. The query has to be opened
        // again after each change, because the rows already read keep the former choice.
        executaSql(std::string("UPDATE velmo_fin.banco SET numero_documento_boleto = '") + escolha + "' WHERE codigo_banco = 237");
        abre(false, "M", {4721});
        EXPECT_EQ(q().FieldByName("NUMERO_TITULO").AsString(), QString::fromLatin1(numero));
        EXPECT_EQ(q().FieldByName("NUMERO_DOCUMENTO").AsString(), QString::fromLatin1(numero));
    }
}

TEST_F(DadosBoleto, BillingAddressWithANumberButNoStreet) {
    // The laser text shows the billing address even when only its number is filled in: the line is
    // then 55 alone, with no comma left over from the missing street. The stand-alone text shows a
    // different address of the same customer, with its own district and postal code.
    struct {
        bool avulso;
        const char* endereco;
        const char* bairro;
        const char* cep;
    } casos[] = {
        {false, "55", "Bairro da Cobrança", "85801111"},
        {true, "Rua Principal, 100", "Centro", "85800000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.avulso ? "avulso" : "laser");
        abre(c.avulso, "M", {4721});
        ASSERT_TRUE(posiciona(4721));
        EXPECT_EQ(q().FieldByName("ENDERECO").AsString(), QString::fromUtf8(c.endereco));
        EXPECT_EQ(q().FieldByName("BAIRRO").AsString(), QString::fromUtf8(c.bairro));
        EXPECT_EQ(q().FieldByName("CEP").AsString(), QString::fromLatin1(c.cep));
        EXPECT_EQ(q().FieldByName("CIDADE").AsString(), "Cascavel");
    }
}

TEST_F(DadosBoleto, RebateOfTheInstructionsLeavesOutWhatTheBankDoesNotTake) {
    // Three traits decide what a complement adds. Instruction 1 adds, instruction 2 subtracts
    // because of its S, and instruction 3 holds text and counts for nothing. The complements also
    // test the reading of numbers: blanks around 10.50, a comma in 2,25 and an empty one.
    executaSql("INSERT INTO velmo_fin.instrucao_cobranca (codigo_instrucao, descricao, campo_modificacao, tipo_complemento, "
               "tipo_modificacao) VALUES (1, 'Abatimento', 'A', 'N', 'A'), (2, 'Estorno', 'A', 'N', 'S'), (3, 'Texto', 'A', 'T', 'A');"
               "INSERT INTO velmo_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao, complemento) VALUES "
               "(4721, 1, ' 10.50 '), (4721, 2, '2,25'), (4721, 3, 'x'), (4721, 1, '');"
               "INSERT INTO velmo_fin.instrucao_banco (codigo_banco, codigo_instrucao, nao_enviar) VALUES (237, 2, 1);");
    // The laser text leaves out instruction 2, which the bank is marked not to receive, so 10.50
    // remains. The stand-alone text ignores that mark and arrives at 10.50 - 2.25 = 8.25.
    abre(false, "M", {4721});
    EXPECT_EQ(q().FieldByName("DESCONTO_ABATIMENTO").AsDecimal(), Decimal::fromString(u"10.5"));
    abre(true, "M", {4721});
    EXPECT_EQ(q().FieldByName("DESCONTO_ABATIMENTO").AsDecimal(), Decimal::fromString(u"8.25"));
}

TEST_F(DadosBoleto, StoredSlipsNewestLoadsARebuildAddsAndUpdatesTheTitle) {
    QTemporaryDir pasta;
    // The two files differ in name and content, so the checks below can tell which slip was
    // loaded.
    const QString pdf1 = escrevePdf(pasta, "Tit1.pdf", "%PDF-primeiro"), pdf2 = escrevePdf(pasta, "Tit2.pdf", "%PDF-segundo");
    const QStringList linhas{"Linha 1.", "Linha 2."};
    // A title with no stored slip answers false and an empty path; neither call throws.
    EXPECT_FALSE(servico->ExisteBoletoGerado(4721));
    EXPECT_EQ(servico->carregarBoleto(4721), QString());

    ASSERT_TRUE(servico->GravaBoletoGerado(pdf1, "A", "chave@pix", "TX1", "LOC1", "000201...", "Linha 1.\nLinha 2.",
                                           "PAGÁVEL EM QUALQUER BANCO", linhas, "23790.00001 1", "", Decimal::fromString(u"100"), 4721));
    // Both slips are stored within one transaction and could carry the same creation time. Moving
    // the first back an hour makes the second the newest beyond doubt.
    executaSql("UPDATE velmo_fin.titulo_receber_boleto SET data_criacao = data_criacao - interval '1 hour'");
    ASSERT_TRUE(servico->GravaBoletoGerado(pdf2, "M", "", "", "", "", "", "", {}, "23790.00002 2", "segunda via",
                                           Decimal::fromString(u"100"), 4721));
    EXPECT_TRUE(servico->ExisteBoletoGerado(4721));
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 4721"), "2");
    // The title carries the typing line of the last slip. The four dashes stand for null QR
    // columns: a slip stored with empty QR texts leaves none of the first slip's values, such as
    // TX1 or LOC1, on the title.
    EXPECT_EQ(valorSql("SELECT linha_digitavel_boleto || '|' || COALESCE(qr_code_copia_cola, '-') || COALESCE(qr_code_id_location, '-') "
                       "|| COALESCE(qr_code_id_tx, '-') || COALESCE(qr_code_chave_pix, '-') FROM velmo_fin.titulo_receber "
                       "WHERE sequencial_titulo_receber = 4721"),
              "23790.00002 2|----");
    // The first slip keeps its own row and data after the second is stored. Its list of lines was
    // spread over the numbered instruction columns, one line to a column.
    EXPECT_EQ(valorSql("SELECT linha_instrucao_1 || linha_instrucao_2 || origem || qr_code_id_tx FROM velmo_fin.titulo_receber_boleto "
                       "WHERE nome_arquivo = 'Tit1.pdf'"),
              "Linha 1.Linha 2.ATX1");

    // Loading writes the stored bytes to a file in the temporary folder, under the stored name,
    // and returns its path.
    const QString carregado = servico->carregarBoleto(4721);
    EXPECT_EQ(QFileInfo(carregado).fileName(), "Tit2.pdf");
    EXPECT_EQ(QFileInfo(carregado).absolutePath(), QDir(platform::os::tempFolder()).absolutePath());
    QFile f(carregado);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("%PDF-segundo"));
    f.close();
    // The loaded file lies outside the test's own folder and a rollback does not remove it, so the
    // test deletes it itself. The same holds for the second one below.
    f.remove();

    // A stored name with a folder in it is written into the temporary folder all the same.
    executaSql("UPDATE velmo_fin.titulo_receber_boleto SET nome_arquivo = '../../fora.pdf' WHERE nome_arquivo = 'Tit2.pdf'");
    const QString dentro = servico->carregarBoleto(4721);
    EXPECT_EQ(QFileInfo(dentro).absoluteFilePath(), QDir(platform::os::tempFolder()).absoluteFilePath("fora.pdf"));
    QFile::remove(dentro);
}

TEST_F(DadosBoleto, ACreditBureauItemTakesTheSlipAndTheTitleIsLeftAlone) {
    QTemporaryDir pasta;
    const QString pdf = escrevePdf(pasta, "Tit9.pdf", "%PDF-pefin");
    executaSql("INSERT INTO velmo_fin.serasa_pefin_item (id_serasa_pefin_item, sequencial_titulo_receber) VALUES (4731, 4721)");
    // A number other than zero here makes GravaBoletoGerado write to that item instead of the
    // title. The value stays on the form, so it also applies to later calls until it is changed.
    servico->ID_SERASA_PEFIN_ITEM = 4731;
    // The place of payment is 90 letters long on purpose: it is stored cut to 70, which the length
    // in the next check shows.
    ASSERT_TRUE(servico->GravaBoletoGerado(pdf, "M", "", "", "", "", "", std::string(90, 'L').c_str(), {"Uma."}, "LD", "",
                                           Decimal::fromString(u"100"), 4721));
    // All the parts are joined into one text. In SQL a single null part would make the whole null,
    // so this also proves that each column was filled.
    EXPECT_EQ(valorSql("SELECT nome_arquivo || linha_digitavel || linha_instrucao_1 || length(local_pagamento) || "
                       "convert_from(boleto_impresso, 'UTF8') FROM velmo_fin.serasa_pefin_item WHERE id_serasa_pefin_item = 4731"),
              "Tit9.pdfLDUma.70%PDF-pefin");
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.titulo_receber_boleto"), "0");
    EXPECT_EQ(valorSql("SELECT COALESCE(linha_digitavel_boleto, '-') FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 4721"), "-");
    // An item that is not there is a failure, not a stored slip.
    servico->ID_SERASA_PEFIN_ITEM = 4799;
    // The error comes last in the test: after a failed statement PostgreSQL may refuse further
    // ones in the same transaction.
    EXPECT_THROW(servico->GravaBoletoGerado(pdf, "M", "", "", "", "", "", "", {}, "LD", "", Decimal(), 4721), std::exception);
}

TEST_F(DadosBoleto, AFailingSlipWriteLeavesNoHalfStoredSlip) {
    QTemporaryDir pasta;
    const QString pdf = escrevePdf(pasta, "Tit5.pdf", "%PDF");
    // A typing line longer than the title's column fails the title's update.
    EXPECT_THROW(servico->GravaBoletoGerado(pdf, "A", "", "", "", "", "", "", {}, QString(80, u'1'), "", Decimal(), 4721),
                 std::exception);
    // The count is taken in the same transaction as the failed write. It can be read because the
    // write undoes its own part; PostgreSQL would otherwise reject the query after the error.
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.titulo_receber_boleto"), "0");
    // A PDF that cannot be read is an error too, so no row is stored with empty content.
    EXPECT_THROW(servico->GravaBoletoGerado(pasta.filePath("nao-existe.pdf"), "A", "", "", "", "", "", "", {}, "LD", "", Decimal(), 4721),
                 std::exception);
}

TEST_F(DadosBoleto, ObservationPlaceholdersOfBothChains) {
    // Values shared by the cases below. Each case works on a copy and replaces the title, the
    // rebate and the days to protest.
    slips::ValoresObservacao v;
    v.SequencialTitulo = 4721;
    v.ValorMulta = Decimal::fromString(u"2.5");
    v.Multa = Decimal::fromString(u"2");
    v.MoraDiaria = Decimal::fromString(u"0.1");
    v.PercentualMoraDiaria = Decimal::fromString(u"0.033");
    v.ValorDesconto = Decimal::fromString(u"10");
    v.Desconto = Decimal::fromString(u"10");
    v.DataDesconto = "20/11/2026";
    v.DataProtesto = "06/12/2026";
    // One row runs either the dialog's chain or the service's. padrao and opcao reach only the
    // service's: padrao 1 puts whole phrases in place of bare values, and opcao 2 then drops the
    // rebate phrase. The dialog writes the rebate phrase without being asked and leaves the fine
    // unpadded, 2,5 where the service gives 2,50. The service rounds to two decimals, so 0.033
    // becomes 0,03.
    struct Caso {
        const char* caso;
        bool dialogo;
        const char* texto;
        const char* abatimento;
        double dias;
        int padrao, opcao;
        const char* resultado;
        int flagAbatimento, flagProtesto;
        // Most cases use 4721. Title 4724 has no note of its own, so its note placeholder becomes
        // empty text.
        long long titulo = 4721;
    } casos[] = {
        {"sem marcadores", false, "Pague em dia.", "0", 5, 1, 0, "Pague em dia.", 0, 0},
        {"nota, pedido, cliente, agente", false, "NF <numero nota> PED <numero pedido> CLI <codigo cliente> AG <codigo agente>.",
         "0", 0, 0, 0, "NF 5001 PED 900 CLI 4701 AG .", 0, 0},
        {"título sem nota", true, "NF <numero nota>", "0", 0, 0, 0, "NF ", 0, 0, 4724},
        {"diálogo: abatimento 0 some", true, "A<valor abatimento>B", "0", 0, 0, 0, "AB", 1, 0},
        {"diálogo: abatimento", true, "<valor abatimento>", "1234.5", 0, 0, 0, " Conceder Abatimento de R$1.234,50 sobre o Valor do Título", 1, 0},
        {"serviço, sem frases: abatimento 0 vira 0,00", false, "<valor abatimento>", "0", 0, 0, 0, "0,00", 1, 0},
        {"serviço, frases, opção 0", false, "<valor abatimento>", "12.5", 0, 1, 0, " Conceder Abatimento de R$12,50 sobre o Valor do Título", 1, 0},
        {"serviço, frases, opção 2", false, "<valor abatimento>", "12.5", 0, 1, 2, "", 1, 0},
        {"protesto com frases e 0 dias some mas marca", false, "X<dias protesto>Y", "0", 0, 1, 0, "XY", 0, 1},
        {"protesto com frases", false, "<dias protesto>", "0", 5, 1, 0, "Sujeito a Protesto após 5 dias do Vencimento", 0, 1},
        {"protesto sem frases", false, "<dias protesto>", "0", 5, 0, 0, "5", 0, 1},
        {"diálogo não conhece o protesto", true, "<dias protesto>", "0", 5, 0, 0, "<dias protesto>", 0, 0},
        {"multa com sublinhado e com espaço", false, "<valor_multa>|<valor multa>", "0", 0, 0, 0, "2,50|2,50", 0, 0},
        {"diálogo: multa com sublinhado na forma simples", true, "<valor_multa>|<valor multa>", "0", 0, 0, 0, "2,5|<valor multa>", 0, 0},
        {"percentuais e valores", false, "<multa> <percentual multa> <valor mora diaria> <percentual mora diaria> <valor desconto> <percentual desconto>",
         "0", 0, 0, 0, "2,00 2,00 0,10 0,03 10,00 10,00", 0, 0},
        {"datas", false, "<data desconto> <data protesto>", "0", 0, 0, 0, "20/11/2026 06/12/2026", 0, 0},
        {"erro de digitação fica", false, "<Numero Nota> <numero nota>", "0", 0, 0, 0, "<Numero Nota> 5001", 0, 0},
        {"todas as ocorrências", false, "<codigo cliente>-<codigo cliente>", "0", 0, 0, 0, "4701-4701", 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        slips::ValoresObservacao x = v;
        x.SequencialTitulo = c.titulo;
        x.DescontoAbatimento = Decimal::fromString(QString::fromLatin1(c.abatimento));
        x.DiasProtesto = c.dias;
        // The flags start at 9, a value no case expects. A 0 in the results therefore shows that
        // the chain reset the flag and did not just leave it alone.
        slips::FlagsObservacao flags{9, 9};
        const QString texto = QString::fromUtf8(c.texto);
        const QString r = c.dialogo ? slips::ObservacaoDialogo(texto, x, flags) : slips::ObservacaoBoleto(texto, x, c.padrao, c.opcao, flags);
        EXPECT_EQ(r, QString::fromUtf8(c.resultado));
        EXPECT_EQ(flags.ObservacaoValorAbatimento, c.flagAbatimento);
        // The protest flag is checked for the service only, as the dialog's chain does not replace
        // the protest placeholder.
        if (!c.dialogo) {
            EXPECT_EQ(flags.ObservacaoDiasProtesto, c.flagProtesto);
        }
    }
    // The service's chain reads the slip query's current row.
    abre(false, "M", {4721});
    EXPECT_EQ(servico->SubstituiObservacao("Multa <valor multa>, protesto <data protesto>. <dias protesto>", 1, 0),
              "Multa 2,00, protesto 06/12/2026. Sujeito a Protesto após 5 dias do Vencimento");
    // The call leaves its flags on the form, where they can be read afterwards. The flag is 1
    // because the text held the protest placeholder.
    EXPECT_EQ(servico->Observacao.ObservacaoDiasProtesto, 1);
}

// A title of two notes names one note on the printed slip, in its customer line and on the slip
// registered online: its lowest note, also when the other note was linked to it first.
TEST_F(DadosBoleto, ATitleOfTwoNotesPrintsAndRegistersTheSameNote) {
    // Note 4712 is linked first, with order 4701, and note 4711 second, with order 4702. The
    // lowest note gives 5001 and its own order 800. Taking the first link, or the note of one link
    // with the order of the other, would print a different pair.
    executaSql("DELETE FROM velmo_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber = 4723;"
               "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente) VALUES (4702, 800, 4701, 4701);"
               "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido) "
               "  VALUES (4723, 4712, 4701), (4723, 4711, 4702)");
    const QString obs = QStringLiteral("NF <numero nota> PED <numero pedido>.");
    abre(false, "M", {4723});
    ASSERT_TRUE(posiciona(4723));
    EXPECT_EQ(q().FieldByName("NOTA_SAIDA").AsString(), "5001");
    EXPECT_EQ(servico->SubstituiObservacao(obs, 0, 0), "NF 5001 PED 800.");
    slips::ValoresObservacao v;
    // Only the title number is set: the dialog's chain looks up the note and the order itself.
    v.SequencialTitulo = 4723;
    slips::FlagsObservacao flags;
    EXPECT_EQ(slips::ObservacaoDialogo(obs, v, flags), "NF 5001 PED 800.");

    platform::db::Query observacao;
    observacao.SetSql(QStringLiteral("SELECT CAST('NF <numero nota> PED <numero pedido>.' AS varchar(200)) AS observacao_boleto"));
    abre(false, "M", {4723});
    // abre left the query at its end and documents still come out, so the builder goes back to the
    // first row by itself.
    const auto docs = nlohmann::ordered_json::parse(slips::MontaJSONTitulos(&q(), slips::MapaCamposBoleto(), &observacao).toStdString());
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(docs.empty());
    for (const auto& d : docs) EXPECT_EQ(d["TituloMensagem01"], "NF 5001 PED 800.");
}

TEST_F(DadosBoleto, DatabaseTextsOfSlipsAndDuplicates) {
    // The amounts in words of the database function and of the C++ one are compared with each
    // other, not with fixed texts, so a change of wording has to be made in both. The list covers
    // singular and plural, cents, round thousands and millions, and a third decimal.
    for (const char* valor : {"0", "1", "1.01", "2", "21.5", "100", "101", "1000", "1001", "1100", "1234.78", "2000100", "1000000",
                              "2000000", "1001000", "999999999.99", "15.555"}) {
        SCOPED_TRACE(valor);
        EXPECT_EQ(QString::fromStdString(valorSql(std::string("SELECT velmo.extenso(") + valor + ")")),
                  rtl::Extenso(Decimal::fromString(QString::fromLatin1(valor))));
    }
    // Formatting first ignores the punctuation: 14 digits give the company form, 11 the personal
    // one, and any other tested length, such as 123, comes back as it was. The doubled backslashes
    // let PostgreSQL, not C++, turn the escapes into line breaks.
    struct {
        const char* sql;
        const char* esperado;
    } casos[] = {
        {"velmo.formata_cnpj('12345678000195')", "12.345.678/0001-95"},
        {"velmo.formata_cnpj('12.345.678/0001-95')", "12.345.678/0001-95"},
        {"velmo.formata_cnpj('12345678909')", "123.456.789-09"},
        {"velmo.formata_cnpj('123')", "123"},
        {"velmo.retira_espacos_enter(E'  linha\\r\\noutra ')", "linhaoutra"},
        {"velmo_fin.parcela(4723)", "002"},
        {"velmo_fin.pkg_remessa__formata_codigo_cedente(237, '1234-5')", "12345"},
        {"velmo_fin.valor_indice(1, '2026-01-01')", "1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(valorSql(std::string("SELECT ") + c.sql), c.esperado);
    }
    // A title in another index: its open value at the index's latest value by that day.
    executaSql("INSERT INTO velmo_fin.indice (codigo_indice, descricao) VALUES (4701, 'Dólar');"
               "INSERT INTO velmo_fin.indice_valor (codigo_indice, data, valor) VALUES (4701, '2026-12-01', 5), (4701, '2026-12-05', 6);"
               "UPDATE velmo_fin.titulo_receber SET codigo_indice = 4701 WHERE sequencial_titulo_receber = 4721");
    // On 4 December the latest value is still the 5 of 1 December, so 100 × 5 = 500.00. The 6 of 5
    // December counts from that very day and gives 600.00.
    EXPECT_EQ(valorSql("SELECT velmo_fin.pkg_titulo_receber__valor_aberto(4721, '2026-12-04 15:00')"), "500.00");
    EXPECT_EQ(valorSql("SELECT velmo_fin.pkg_titulo_receber__valor_aberto(4721, '2026-12-05')"), "600.00");
    // A day before the first value of the index is an error and not a conversion at 1. It stands
    // last because the failed statement can block the transaction.
    EXPECT_THROW(db->scalar("SELECT velmo_fin.pkg_titulo_receber__valor_aberto(4721, '2026-11-30')"), std::exception);
}
