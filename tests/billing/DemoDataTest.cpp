/*
 * Runs the billing screen's own queries on the demo data and compares the results with figures
 * known from the demo files: load states, tax ids, company parameters, default billing dates,
 * counters and manifests. The fixture's Database works on the connection that holds the test's
 * transaction, so a row a test inserts is seen by the queries it opens next. Periods count from
 * hoje, the server's day, not from a fixed date. A load or note added to the demo can change the
 * numbers expected here.
 */
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "FaturamentoTeste.h"
#include "billing/U_Faturamento_SQL.h"
#include "fixtures/Demo.h"
#include "fixtures/TesteBanco.h"
#include "fixtures/Parametros.h"
#include "frame/U_VELMO.h"
#include "platform/db/DataSet.h"

using namespace platform::db;

// The demo data (the process's demo database, which the demo files were run on) inside a
// transaction that each test rolls back, so the other tests never see its changes.
class DemoData : public testdb::TesteBanco {
protected:
    // The order matters: the base opens the connection, the demo is applied on it, the Database
    // takes it over, and only then can the server be asked for its day.
    void SetUp() override {
        TesteBanco::SetUp();
        aplicaDemo();
        db = std::make_unique<Database>(QStringLiteral("Data_Base"));
        db->setHandle(conn);
        // Midnight of the server's own day, so the tests and the SQL agree on what today is even
        // if this machine's clock differs.
        hoje = db->scalar("SELECT CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0))").toDateTime();
    }
    // The reverse of SetUp: the changes are undone while the connection is open, and the Database
    // lets go of it before it is closed.
    void TearDown() override {
        desfaz();
        db.reset();
        desconecta();
    }
    // A NULL comes back as an empty text. That lets a string_agg that found no rows be compared
    // with "".
    QString one(const QString& sql, const Params& p = {}) { return db->scalar(sql, p).toString(); }

    // TIPO_ROMANEIO of each listed load, for a period of whole days.
    std::map<long long, QString> estados(QDate de, QDate ate, int empresa) {
        Query q;
        billingtest::preparaBuscaRomaneios(q, de, ate, empresa);
        q.Open();
        // Keyed by load number, so a load listed twice counts once and the entries come out in
        // ascending order. Company 0 stands for all companies.
        std::map<long long, QString> out;
        for (q.First(); !q.Eof(); q.Next())
            out[q.FieldByName("SEQUENCIAL_ROMANEIO").AsInteger()] = q.FieldByName("TIPO_ROMANEIO").AsString();
        return out;
    }

    std::unique_ptr<Database> db;
    QDateTime hoje;
};

// Whoever opens the demo should find loads in each state, today as well as yesterday, and also
// when only company 1 is chosen over both days.
TEST_F(DemoData, LoadsInAllFourStatesTodayAndYesterday) {
    QDate d = hoje.date();
    // Only the first entry spells out std::tuple; it fixes the element type that the other braces
    // are converted to.
    for (auto [de, ate, empresa] : {std::tuple{d, d, 0}, {d.addDays(-1), d.addDays(-1), 0}, {d.addDays(-1), d, 1}}) {
        std::set<QString> vistos;
        // The set merges repeats, so the comparison asks for all four states and no fifth one,
        // however many loads share a state.
        for (auto& [rom, e] : estados(de, ate, empresa)) vistos.insert(e);
        EXPECT_EQ(vistos, (std::set<QString>{"A", "P", "F", "I"})) << de.toString().toStdString() << " company " << empresa;
    }
    auto todas = estados(d.addDays(-1), d, 0);
    // with the mixed load 1931 of company 3, load 9681 of company 2 (its orders' items) and company
    // 2's load 264201 of today, waiting for its seal
    EXPECT_EQ(todas.size(), 18u);
    // company 2: today ready, pending and billed; yesterday pending and billed
    const auto distribuidora = [&](QDate dia) {
        // The loads of company 2 on one day, with their states. Comparing the whole list makes an
        // extra load fail as well as a missing one.
        std::map<long long, QString> out = estados(dia, dia, demo::EmpresaDistribuidora);
        return std::vector<std::pair<const long long, QString>>(out.begin(), out.end());
    };
    // The map hands the loads over by number, so the expected ones must be written in ascending
    // number too.
    EXPECT_EQ(distribuidora(d), (std::vector<std::pair<const long long, QString>>{
                                    {demo::RomaneioAptoDistribuidora, "A"}, {demo::RomaneioFaturadoDistribuidora, "F"},
                                    {demo::RomaneioSemLacreDistribuidora, "P"}}));
    EXPECT_EQ(distribuidora(d.addDays(-1)), (std::vector<std::pair<const long long, QString>>{
                                                {demo::RomaneioPendenteDistribuidora, "P"}, {demo::RomaneioAutorizadoDistribuidora, "F"},
                                                {9681, "F"}}));
    // operator[] adds an empty entry for a load that is missing, which then fails as "" against
    // "I". It would also raise the size, so the count of 18 is checked before this.
    EXPECT_EQ(todas[demo::RomaneioAutorizadoFilho], "I");   // a child load of an authorised master
    EXPECT_EQ(todas[demo::RomaneioFilhoPendente], "P");    // a child load of a pending master
    // CNPJs and CPFs carry valid check digits (a customer abroad has none)
    EXPECT_EQ(one("SELECT count(*) FROM (SELECT cgc d FROM velmo_fin.cliente WHERE uf <> 'EX' UNION ALL SELECT cgc FROM velmo_fis.empresa "
                  "UNION ALL SELECT cgc FROM velmo_ven.transportadora UNION ALL SELECT cpf FROM velmo_rh.funcionario) x "
                  "WHERE velmo_mat.cnpj(d) <> 'S'"),
              "0");
    // a carrier tied to an entity that carries a number carries the same one
    EXPECT_EQ(one("SELECT string_agg(CAST(t.sequencial_transportadora AS varchar), ',' ORDER BY t.sequencial_transportadora) "
                  "FROM velmo_ven.transportadora t JOIN velmo_ven.entidade e ON e.id_entidade = t.id_entidade "
                  "WHERE e.cpf_cnpj <> '' AND regexp_replace(e.cpf_cnpj, '[^0-9]', '', 'g') <> regexp_replace(t.cgc, '[^0-9]', '', 'g')"),
              "");
}

// Every tax id the demo keeps for its entities, customers, suppliers, payees, carriers, drivers,
// insurers, companies and employees is one the fiscal documents and payments can carry: the
// screens show them and the authority checks their digits. Blank ids are allowed; foreign
// parties ("E") carry none of ours.
TEST_F(DemoData, TaxIdsCarryValidCheckDigits) {
    // One list of all the ids, each with its table, key and column, so that a single loop can
    // check them and name the bad one.
    Query q;
    // The keys are cast to varchar because the branches of a UNION must agree in type. Where the
    // type column goes through COALESCE, a row without a type is kept: NULL <> 'E' is not true in
    // SQL, and the row would otherwise drop out unchecked. Blank ids are removed once, at the end,
    // for all branches.
    q.SetSql("SELECT tabela, chave, coluna, valor FROM ("
             " SELECT 'velmo_ven.entidade' tabela, CAST(id_entidade AS varchar) chave, 'cgc' coluna, cgc valor"
             "   FROM velmo_ven.entidade WHERE COALESCE(tipo_entidade, ' ') <> 'E'"
             " UNION ALL SELECT 'velmo_ven.entidade', CAST(id_entidade AS varchar), 'cpf_cnpj', cpf_cnpj"
             "   FROM velmo_ven.entidade WHERE COALESCE(tipo_entidade, ' ') <> 'E'"
             " UNION ALL SELECT 'velmo_pdv.entidade', CAST(id_entidade AS varchar), 'cpf_cnpj', cpf_cnpj FROM velmo_pdv.entidade"
             " UNION ALL SELECT 'velmo_fin.cliente', CAST(codigo_cliente AS varchar), 'cgc', cgc"
             "   FROM velmo_fin.cliente WHERE COALESCE(tipo_pessoa, ' ') <> 'E'"
             " UNION ALL SELECT 'velmo_fin.cliente', CAST(codigo_cliente AS varchar), 'cgc_matriz', cgc_matriz"
             "   FROM velmo_fin.cliente WHERE COALESCE(tipo_pessoa, ' ') <> 'E'"
             " UNION ALL SELECT 'velmo_pdv.cliente', CAST(codigo_cliente AS varchar), 'cpf_cnpj', cpf_cnpj"
             "   FROM velmo_pdv.cliente WHERE COALESCE(tipo_pessoa, ' ') <> 'E'"
             " UNION ALL SELECT 'velmo_ven.transportadora', CAST(sequencial_transportadora AS varchar), 'cgc', cgc"
             "   FROM velmo_ven.transportadora"
             " UNION ALL SELECT 'velmo_fis.empresa', CAST(codigo_empresa AS varchar), 'cgc', cgc FROM velmo_fis.empresa"
             " UNION ALL SELECT 'velmo_rh.funcionario', CAST(codigo_funcionario AS varchar), 'cpf', cpf FROM velmo_rh.funcionario"
             " UNION ALL SELECT 'velmo_mat.fornecedor', CAST(codigo_fornecedor AS varchar), 'cgc', cgc"
             "   FROM velmo_mat.fornecedor WHERE COALESCE(tipo_pessoa, ' ') <> 'E'"
             " UNION ALL SELECT 'velmo_fin.titulo_pagar_modalidade', CAST(id_titulo_pagar_modalidade AS varchar),"
             "   'cnpj_cpf_favorecido', cnpj_cpf_favorecido FROM velmo_fin.titulo_pagar_modalidade"
             " UNION ALL SELECT 'velmo_fis.cte_motorista', CAST(id_cte_motorista AS varchar), 'cpf', cpf FROM velmo_fis.cte_motorista"
             " UNION ALL SELECT 'velmo_fis.seguradora', CAST(id_seguradora AS varchar), 'cnpj', cnpj FROM velmo_fis.seguradora"
             " UNION ALL SELECT 'velmo_fis.mdfe_seguro', CAST(id_mdfe_seguro AS varchar), 'cnpj_seguradora', cnpj_seguradora"
             "   FROM velmo_fis.mdfe_seguro"
             " UNION ALL SELECT 'velmo_fis.mdfe_veiculo', CAST(id_mdfe_veiculo AS varchar), 'proprietario_documento',"
             "   proprietario_documento FROM velmo_fis.mdfe_veiculo"
             " UNION ALL SELECT 'velmo_fis.mdfe_pagamento', CAST(id_mdfe_pagamento AS varchar), 'cpf_cnpj', cpf_cnpj"
             "   FROM velmo_fis.mdfe_pagamento WHERE tipo_pessoa <> 'E'"
             // eleven zeros is the point of sale's mark for a coupon without the customer's CPF
             " UNION ALL SELECT 'velmo_pdv.cupom', CAST(id_cupom AS varchar), 'cpf', cpf FROM velmo_pdv.cupom WHERE cpf <> '00000000000'"
             ") x WHERE TRIM(COALESCE(valor, '')) <> '' ORDER BY tabela, coluna, chave");
    q.Open();
    std::set<QString> tabelas;
    // Collected instead of failing at the first one, so a single run lists all bad ids, each as
    // table, key, column and value.
    QStringList invalidos;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString tabela = q.FieldByName("TABELA").AsString(), valor = q.FieldByName("VALOR").AsString();
        // Noted before the check, so a table counts as reached even if its ids turn out invalid.
        tabelas.insert(tabela);
        // CPFs and CNPJs both go through this one function, with or without punctuation as the
        // tables hold them.
        if (!velmo::ValidaCNPJ(valor))
            invalidos << tabela + ' ' + q.FieldByName("CHAVE").AsString() + ' ' + q.FieldByName("COLUNA").AsString() + " = " + valor;
    }
    EXPECT_TRUE(invalidos.isEmpty()) << invalidos.join("\n").toStdString();
    // the walk reaches every table: a table it reads nothing of proves nothing
    EXPECT_EQ(tabelas, (std::set<QString>{"velmo_ven.entidade", "velmo_pdv.entidade", "velmo_fin.cliente", "velmo_pdv.cliente",
                                          "velmo_ven.transportadora", "velmo_fis.empresa", "velmo_rh.funcionario",
                                          "velmo_mat.fornecedor", "velmo_fin.titulo_pagar_modalidade", "velmo_fis.cte_motorista",
                                          "velmo_fis.seguradora", "velmo_fis.mdfe_seguro", "velmo_fis.mdfe_veiculo",
                                          "velmo_fis.mdfe_pagamento", "velmo_pdv.cupom"}));
}

// The small queries and functions the billing screen leans on: the company list, a company's
// parameters, names and counts, and the default billing date with and without date control.
TEST_F(DemoData, CompanySelectorParametersAndRoutines) {
    Query e;
    e.SetSql(QString::fromUtf8(billing::Q_Empresa_SQL));
    e.Open();
    ASSERT_EQ(e.RecordCount(), 10);  // nine companies and <Todas>
    EXPECT_EQ(e.FieldByName("RAZAO_SOCIAL").AsString(), QString::fromUtf8("(01) Frigorífico Vale do Iguaçu Ltda"));
    EXPECT_EQ(e.FieldByName("CODIGO_PAIS").AsInteger(), 55);
    // <Todas> has to be the last row and to carry code 0.
    e.Last();
    EXPECT_EQ(e.FieldByName("RAZAO_SOCIAL").AsString(), "<Todas>");
    EXPECT_EQ(e.FieldByName("CODIGO_EMPRESA").AsInteger(), 0);

    Query p;
    p.SetSql(QString::fromUtf8(billing::Q_Parametros_SQL));
    p.ParamByName("CODIGO_EMPRESA").setAsInteger(2);
    p.Open();
    ASSERT_EQ(p.RecordCount(), 1);
    EXPECT_EQ(p.FieldByName("DESC_NOME_CLIENTE").AsString(), "Nome Fantasia");
    EXPECT_EQ(p.FieldByName("VERSAO_XML_NFE").AsString(), "4.00");
    // A new parameter value has no effect on the rows already fetched; the query must be closed
    // and opened again. The same goes for the other queries reopened below.
    p.ParamByName("CODIGO_EMPRESA").setAsInteger(0);
    p.Close();
    p.Open();
    EXPECT_EQ(p.RecordCount(), 0);   // "<Todas>" has no parameters

    // Two answers side by side, not the number ten: 1 for company 1, which is permitted, and 0 for
    // company 99.
    EXPECT_EQ(one("SELECT CAST(velmo.permissao_empresa(1) AS text) || CAST(velmo.permissao_empresa(99) AS text)"), "10");
    // The last argument picks the name: 1 gives the registered name, 2 the shorter trade name.
    EXPECT_EQ(one("SELECT velmo_fin.pkg_cliente__retorna_nome_cliente(1, 1)"), QString::fromUtf8("Supermercado Bom Preço Ltda"));
    EXPECT_EQ(one("SELECT velmo_fin.pkg_cliente__retorna_nome_cliente(1, 2)"), QString::fromUtf8("Bom Preço"));
    // Load 11 has three notes for its three orders, so none is left to bill.
    EXPECT_EQ(one("SELECT CAST(velmo_ven.quantidade_notas_romaneio(11) AS text) || '/' || "
                  "CAST(velmo_ven.quantidade_pedidos_romaneio(11) AS text)"), "3/3");

    // The default billing date: today; under date control, the latest open date.
    Query f;
    f.SetSql(QString::fromUtf8(billing::Q_DataFaturamento_SQL));
    f.ParamByName("codigo_empresa").setAsInteger(1);
    f.Open();
    // Date control is still off for company 1 here, so the default is simply today.
    EXPECT_EQ(f.FieldByName("DATA_FATURAMENTO").AsDateTime(), hoje);
    db->exec(parametros::vendas("ativar_controle_dt_faturamento", 1, demo::Empresa));
    // Company 1 has its date of two days ago open (A) and yesterday closed (F); company 2 has
    // yesterday open. The answer for company 1 must be two days ago: yesterday is later but
    // closed, and the open yesterday belongs to another company.
    db->exec("INSERT INTO velmo_fis.controle_data_faturamento (id_controle_data_faturamento, codigo_empresa, "
             "data_faturamento, situacao) VALUES (1, 1, :d1, 'A'), (2, 1, :d2, 'F'), (3, 2, :d3, 'A')",
             {{"d1", hoje.addDays(-2)}, {"d2", hoje.addDays(-1)}, {"d3", hoje.addDays(-1)}});
    f.Close();
    f.Open();
    EXPECT_EQ(f.FieldByName("DATA_FATURAMENTO").AsDateTime(), hoje.addDays(-2));
    // The open date of company 2 inserted above must not count, since its control is off: the
    // default stays today and not yesterday.
    f.ParamByName("codigo_empresa").setAsInteger(2);   // company 2 does not control dates
    f.Close();
    f.Open();
    EXPECT_EQ(f.FieldByName("DATA_FATURAMENTO").AsDateTime(), hoje);

    Query c;
    c.SetSql(QString::fromUtf8(billing::Q_ControleDataFaturamento_SQL));
    c.ParamByName("CODIGO_EMPRESA").setAsInteger(1);
    // One in the morning of yesterday, while the row was stored at midnight. It must still be
    // found, so the time of day plays no part in the lookup.
    c.ParamByName("DATA_FATURAMENTO").setAsDateTime(hoje.addDays(-1).addSecs(3600));
    c.Open();
    EXPECT_EQ(c.FieldByName("SITUACAO").AsString(), "F");
}

// The counters of the billing panel, the loads by state of their manifest, the note consultation
// and the note's observation, all on the demo's own loads.
TEST_F(DemoData, CountersManifestsAndConsultation) {
    Query painel;
    painel.SetSql(QString::fromUtf8(billing::Q_Painel_SQL));
    painel.ParamByName("CODIGO_EMPRESA").setAsInteger(1);
    painel.ParamByName("DATA_FATURAMENTO").setAsDateTime(hoje);
    painel.Open();
    ASSERT_EQ(painel.RecordCount(), 1);
    // today, company 1: load 9 (two notes, one in typing, one processing) and load 13 (two authorised)
    EXPECT_EQ(painel.FieldByName("QTD_FATURADA").AsInteger(), 4);
    EXPECT_EQ(painel.FieldByName("QTD_AUTORIZADA").AsInteger(), 2);
    // Added together because load 9 has one note in typing and one processing; with the two
    // authorised ones of load 13 they make the four billed notes.
    EXPECT_EQ(painel.FieldByName("QTD_DIGITACAO").AsInteger() + painel.FieldByName("QTD_PROCESSAMENTO").AsInteger(), 2);
    EXPECT_EQ(painel.FieldByName("QTD_CANCELADA").AsInteger(), 0);
    EXPECT_FALSE(painel.FieldByName("USUARIO_CONECTADO").AsString().isEmpty());
    painel.Close();
    // In this query 0 does not mean all companies: it matches none, and the count is 0 although
    // company 1 has four notes today.
    painel.ParamByName("CODIGO_EMPRESA").setAsInteger(0);
    painel.Open();
    EXPECT_EQ(painel.FieldByName("QTD_FATURADA").AsInteger(), 0);

    // Lists the loads of yesterday and today for the chosen manifest states. The other four states
    // are switched off, so a load can come in only through the one flag a call sets to 1.
    auto mdfe = [&](int sem, int emitido) {
        Query q;
        q.SetSql(QString::fromUtf8(billing::Q_MDFe_SQL));
        q.ParamByName("DATA_INICIAL").setAsDate(hoje.date().addDays(-1));
        q.ParamByName("DATA_FINAL").setAsDate(hoje.date());
        q.ParamByName("CODIGO_EMPRESA").setAsInteger(0);
        for (auto p : {"ABERTO", "DENEGADO", "CANCELADO", "ENCERRADO"}) q.ParamByName(p).setAsInteger(0);
        q.ParamByName("SEM_MDFE").setAsInteger(sem);
        q.ParamByName("EMITIDO").setAsInteger(emitido);
        q.Open();
        std::set<long long> out;
        for (q.First(); !q.Eof(); q.Next()) out.insert(q.FieldByName("SEQUENCIAL_ROMANEIO").AsInteger());
        return out;
    };
    EXPECT_EQ(mdfe(1, 0), (std::set<long long>{12, 13}));   // load 14 still waits for its notes
    // Load 11 has its manifest issued, so it appears here and not among the loads without one.
    EXPECT_EQ(mdfe(0, 1), (std::set<long long>{11}));

    db->exec("INSERT INTO velmo.clausula_in_sessao (chave, caracter) VALUES (0, 'I')");
    Query n;
    n.SetSql(QString::fromUtf8(billing::Q_ConsultaNFe_SQL));
    n.ParamByName("data_inicial").setAsDate(hoje.date().addDays(-1));
    n.ParamByName("data_final").setAsDate(hoje.date());
    n.ParamByName("empresa").setAsInteger(1);
    n.Open();
    EXPECT_EQ(n.RecordCount(), 5);   // the notes of loads 11, 12 and 13

    Query o;
    o.SetSql(QString::fromUtf8(billing::Q_ObservacaoFaturamento_SQL));
    o.ParamByName("SEQUENCIAL_ROMANEIO").setAsInteger(1);
    o.Open();
    // An ASSERT, because the field read below needs a row to stand on.
    ASSERT_EQ(o.RecordCount(), 1);
    EXPECT_EQ(o.FieldByName("OBSERVACAO_NOTA").AsString(), "Entregar na doca 3");
}
