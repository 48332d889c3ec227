/*
 * Runs invoice printing against a cloned PostgreSQL database and captures the result as text.
 * SetUp loads kBase, opens the session and builds the screen; a test then adds rows with criaNota,
 * queues dialog answers on script and calls imprime, which hands the screen to MotorNotaSaida. The
 * output is read back whole through dump, to be compared by confereGabarito, or one position at a
 * time through naFolha. Rows refer to each other by literal keys, so the numbers in kBase,
 * criaNota and abreCargaMarchant have to change together. numeraEmOutraEstacao adds a second
 * connection on its own thread to make a print contend for a lock.
 */
#include "NotaSaidaTeste.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "invoicing/U_Nota_Faturada.h"
#include "platform/print/DotMatrixDialogs.h"
#include "platform/print/DotMatrixPrinter.h"
#include "printing/LayoutNotaSaida.h"
#include "printing/MotorNotaSaida.h"
#include "frame/U_VELMO.h"

namespace notateste {

namespace {

// Sent in one PQexec, so it runs as a single implicit transaction: an error in one statement
// leaves nothing loaded. Companies and parameters tolerate rows already in the clone. Products
// 4601 to 4623 come from g = 1 to 23, and just those with g above 20 get a tax group: g = 21 gives
// 4580 + 21 = 4601, g = 23 gives 4603. Customer 4604's SUFRAMA registration ends on 2026-12-14,
// one day before the clock SetUp fixes.
const char kBase[] =
    "INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES"
    " (1, 'Frigorifico Um', 'FRIG'), (2, 'Frigorifico Dois', 'FRIG') ON CONFLICT DO NOTHING;"
    "INSERT INTO velmo_ven.parametros (codigo_empresa, imprime_frete_nota, utiliza_selo_fiscal) VALUES (1, 0, 1), (2, 1, 0)"
    " ON CONFLICT (codigo_empresa) DO UPDATE SET imprime_frete_nota = EXCLUDED.imprime_frete_nota,"
    " utiliza_selo_fiscal = EXCLUDED.utiliza_selo_fiscal;"
    "INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf) VALUES (4601, 'UMUARAMA', 'PR'),"
    " (4602, 'SAO JOSE DOS CAMPOS', 'SP'), (4603, 'MANAUS', 'AM');"
    "INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, endereco, numero, bairro, codigo_cidade, uf, cep, telefone) VALUES"
    " (4601, 4601, 'ACOUGUE BOM PRECO', 'AV BRASIL', '100', 'CENTRO', 4601, 'PR', '87500-000', '44 3622-1000'),"
    " (4602, 4602, 'JOAO DA SILVA', 'RUA DAS FLORES', '7', 'VILA NOVA', 4601, 'PR', '87501-000', '44 3622-2000'),"
    " (4603, 4603, 'IMPORTADORA DEL PLATA', 'CALLE 9', '1', 'PUERTO', NULL, 'EX', NULL, NULL),"
    " (4604, 4604, 'SUPERMERCADO AMAZONAS', 'RUA DO PORTO', '55', 'CENTRO', 4603, 'AM', '69000-000', '92 3232-0000'),"
    " (4605, 4605, 'TRANSPORTES RODOSUL', 'RODOVIA BR 376', 'KM 5', 'DISTRITO', 4602, 'SP', '12000-000', NULL);"
    "INSERT INTO velmo_fin.cliente (codigo_cliente, id_entidade, razao_social, endereco, numero, bairro, codigo_cidade, uf,"
    " cep, telefone, cgc, inscricao_estadual, tipo_pessoa, suframa, data_validade_suframa) VALUES"
    " (4601, 4601, 'ACOUGUE BOM PRECO LTDA', 'AV BRASIL', '100', 'CENTRO', 4601, 'PR', '87500-000', '44 3622-1000',"
    "  '11222333000181', '90123456-70', 'J', NULL, NULL),"
    " (4602, 4602, 'JOAO DA SILVA', 'RUA DAS FLORES', '7', 'VILA NOVA', 4601, 'PR', '87501-000', '44 3622-2000',"
    "  '12345678901', NULL, 'F', NULL, NULL),"
    " (4603, 4603, 'IMPORTADORA DEL PLATA SA', 'CALLE 9', '1', 'PUERTO', NULL, 'EX', NULL, NULL, NULL, NULL, 'E', NULL, NULL),"
    " (4604, 4604, 'SUPERMERCADO AMAZONAS LTDA', 'RUA DO PORTO', '55', 'CENTRO', 4603, 'AM', '69000-000', '92 3232-0000',"
    "  '22333444000190', '04.123.456-7', 'J', '200123456', DATE '2026-12-14'),"
    " (4605, 4601, 'ACOUGUE BOM PRECO FILIAL', 'AV BRASIL', '100', 'CENTRO', 4601, 'PR', '87500-000', NULL,"
    "  '11.222.333/0002-62', NULL, 'J', NULL, NULL);"
    "INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, endereco, codigo_cidade,"
    " cgc, inscricao_estadual) VALUES (4601, 'TRANSPORTES RODOSUL LTDA', 4605, 'RODOVIA BR 376 KM 5', 4602,"
    " '44555666000172', '123.456.789.110');"
    "INSERT INTO velmo_fin.representante (codigo_representante, razao_social, nome_fantasia) VALUES (4601, 'REPRESENTANTE', 'REP');"
    "INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie, especie, valida_suframa) VALUES"
    " (209, 'VENDA', '1', 'NF', 1), (210, 'VENDA ATACADO', '1', 'NF', 1);"
    "INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (4601, 'BOLETO', 'BO'),"
    " (4602, 'CONTRA APRESENTACAO', 'CO');"
    "INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao) VALUES"
    " (5101, 'S', 'VENDA DE PRODUCAO');"
    "INSERT INTO velmo_ven.grupo_icms (codigo_grupo_icms, descricao, observacao) VALUES"
    " (4601, 'G1', 'PRIMEIRA OBSERVACAO DO GRUPO DE ICMS QUE OCUPA MAIS DE UMA LINHA DA AREA DE DADOS ADICIONAIS DA NOTA'),"
    " (4602, 'G2', 'SEGUNDA OBSERVACAO DO GRUPO DE ICMS QUE TAMBEM OCUPA MAIS DE UMA LINHA DA AREA DE DADOS ADICIONAIS'),"
    " (4603, 'G3', 'TERCEIRA OBSERVACAO DO GRUPO DE ICMS QUE OCUPA MAIS DE UMA LINHA E FICA FORA DA AREA DA NOTA FISCAL');"
    "INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida, tipo_frete, peso_embalagem,"
    " codigo_grupo_icms)"
    " SELECT 4600 + g, 100 + g, 'CORTE BOVINO RESFRIADO NUMERO ' || g || ' EMBALADO A VACUO PECA INTEIRA', 'KG', 'C', 0.5,"
    "  CASE WHEN g > 20 THEN 4580 + g END FROM generate_series(1, 23) g;";

}  // namespace

// The base rows go in before the test session opens, and the settings are redirected before the
// screen is built. A fatal failure here skips the test body, but GoogleTest still calls TearDown,
// where resetting a null unique_ptr does nothing.
void NotaSaidaTeste::SetUp() {
    static int n = 0;
    // The process id keeps test programs running in parallel apart; the counter separates the
    // tests within one process.
    nome_ = "t_nota_saida_" + std::to_string(getpid()) + "_" + std::to_string(++n);
    const std::string admin = testdb::createClone(nome_);
    PGconn* a = PQconnectdb(admin.c_str());
    PGresult* r = PQexec(a, kBase);
    ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
    PQclear(r);
    PQfinish(a);
    sessao_ = testdb::conninfo();
    // Replaces from "dbname=" to the end of the string, so the connection string must contain that
    // key, and have it last for its other settings to survive. If the key were absent, replace
    // would throw std::out_of_range.
    sessao_.replace(sessao_.find("dbname="), std::string::npos, "dbname=" + nome_);
    conecta(sessao_);
    // SET lasts for this session alone. The connection opened by numeraEmOutraEstacao does not run
    // this statement, which is why that method names the company in its SQL.
    executaSql("CALL velmo.pkg_velmo__set_empresa(1); SET velmo.sysdate_fixed = '2026-12-15 09:45:00'");
    db = std::make_unique<platform::db::Database>(QStringLiteral("Data_Base"));
    // Uses the connection already configured above instead of opening another, so the company and
    // the fixed clock hold for what runs through db too.
    db->setHandle(conn);

    QCoreApplication::setOrganizationName(QStringLiteral("velmo-teste"));
    QCoreApplication::setApplicationName(QStringLiteral("nota-saida"));
    // setPath affects only QSettings objects created afterwards, so it has to precede the first
    // one. From here on the settings live in this test's temporary folder, not in the user's own
    // configuration.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, pasta.path());
    QSettings().clear();
    QSettings().setValue(QStringLiteral("Impressao/Destinos/Epson"), pasta.filePath(QStringLiteral("epson.prn")));

    tela = std::make_unique<invoicing::TF_Nota_Faturada>();
    tela->sql_impressao = tela->Q_Imprime_Nota->SqlText();
    for (auto* p : {tela->RDprint, tela->RDprint1, tela->RDprint2, tela->RDprint3, tela->RDprint4}) p->MostrarProgresso = false;
    usaScript_ = std::make_unique<platform::ui::ScopedDialogScript>(script);
}

// The second station runs on a thread while the print stays on the calling thread. The handshake
// is: the thread takes the lock and raises travou, the caller starts printing, the thread sees the
// wait and commits, and the print can go on. The caller reads r only after join, so the thread's
// writes to it need no lock.
NotaSaidaTeste::OutraEstacao NotaSaidaTeste::numeraEmOutraEstacao(int empresa, const std::function<void()>& imprime) {
    OutraEstacao r;
    PGconn* outra = PQconnectdb(sessao_.c_str());
    EXPECT_EQ(PQstatus(outra), CONNECTION_OK);
    std::atomic<bool> travou{false};
    std::thread estacao([&] {
        // Gives the first column of the first row, or an empty string for a command, an empty
        // result or an error. A failure is recorded with EXPECT and the thread carries on, so
        // travou is still raised and COMMIT still sent; stopping early would leave the caller
        // spinning forever.
        auto exec = [&](const std::string& sql) {
            PGresult* q = PQexec(outra, sql.c_str());
            std::string v = PQresultStatus(q) == PGRES_TUPLES_OK && PQntuples(q) > 0 ? PQgetvalue(q, 0, 0) : "";
            EXPECT_TRUE(PQresultStatus(q) == PGRES_COMMAND_OK || PQresultStatus(q) == PGRES_TUPLES_OK) << PQresultErrorMessage(q);
            PQclear(q);
            return v;
        };
        const std::string e = std::to_string(empresa);
        exec("BEGIN");
        r.numero = exec("SELECT CAST(velmo_mat.proximo_numero_nota(" + e + ", NULL, NULL, 1, true, false) AS text)");
        exec("UPDATE velmo_mat.nota_saida_sequencia SET sequencia_nota = " + r.numero + " WHERE codigo_empresa = " + e);
        // Raised only after the UPDATE, whose row lock lasts until COMMIT. Raised earlier, it
        // would let the print reach the sequence row first.
        travou = true;
        // Until this station's print waits at the lock (a print that never waits ends it too).
        for (int i = 0; i < 2000; ++i) {
            // Within a transaction PostgreSQL keeps the first snapshot it takes of the activity
            // view. Without clearing it, each round would see the same old rows and miss a wait
            // that began later.
            exec("SELECT pg_stat_clear_snapshot()");
            // Each test has its own database, so filtering on the current one keeps lock waits of
            // tests running in parallel from being counted.
            if (exec("SELECT CAST(count(*) AS text) FROM pg_stat_activity WHERE wait_event_type = 'Lock'"
                     " AND datname = current_database() AND pid <> pg_backend_pid()") != "0") {
                r.esperou = true;
                break;
            }
            // 2000 rounds of 5 ms give the print at least 10 seconds to reach the lock before the
            // loop gives up with esperou still false.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Reached whether or not a wait was seen. A print blocked on the row returns only after
        // this, so the commit has to happen on this thread and not after imprime.
        exec("COMMIT");
    });
    while (!travou) std::this_thread::yield();
    imprime();
    estacao.join();
    // The thread uses this connection until it ends, so it may be closed only after join.
    PQfinish(outra);
    return r;
}

// Undoes SetUp in reverse: the screen goes before the database object it works with, and the
// session closes before the clone is dropped, since a plain DROP DATABASE is refused while
// sessions are connected.
void NotaSaidaTeste::TearDown() {
    usaScript_.reset();
    tela.reset();
    QSettings().clear();
    db.reset();
    desconecta();
    testdb::dropClone(nome_);
}

// One seq is the key of the load, the order and the note alike, so each note in a test needs its
// own; order numbers follow as seq + 70000. Totals are fixed figures and do not change with itens
// or frete; the first tax row agrees with them, 12% of 1234.5 being 148.14.
void NotaSaidaTeste::criaNota(const Nota& n) {
    const QString s = QString::number(n.seq);
    // The first arg call fills %1 to %9 in one pass and the second fills %10 and %11. Apostrophes
    // in corpo are doubled to keep it a single SQL literal, and NULLIF stores empty texts as NULL.
    QString sql = QStringLiteral(
        "INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, placa_veiculo) VALUES (%1, %2, 'ABC1D23');"
        "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,"
        " sequencial_categoria_pedido, id_especie_cobranca, sequencial_romaneio) VALUES (%1, %1 + 70000, %2, %3, 4601, %4,"
        " %5, %1);"
        "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido,"
        " sequencial_romaneio, codigo_cliente, sequencial_transportadora, sequencial_categoria_pedido, especie, serie,"
        " data_saida, data_emissao, situacao, tipo_frete, valor_frete, total_produtos, valor_total, despesas_acessorias,"
        " quantidade_volumes, especie_volumes, marca, peso_bruto, peso_liquido, observacoes, observacoes_corpo,"
        " selo_fiscal) VALUES"
        " (%1, %6, %2, %1, %1, %3, 4601, %4, 'NF', '1', TIMESTAMP '%11 08:30', TIMESTAMP '%11 08:00', '%7', 'C', %8,"
        " 1234.5, 1280.75, 12.25, 15, 'CAIXA', 'BOI GORDO', 520.5, 498.25, NULLIF('%9', ''), NULLIF('%10', ''),"
        " '00012345');"
        "INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto,"
        " codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado) VALUES (%1 * 10 + 1, %1, 1, 5101, 1234.5, 12, 148.14),"
        " (%1 * 10 + 2, %1, 2, 5101, 0, 0, 34.1);")
                      .arg(s, QString::number(n.empresa), QString::number(n.cliente), QString::number(n.categoria),
                           n.cobrancaCO ? QStringLiteral("4602") : QStringLiteral("4601"), QString::number(n.numero),
                           QString::fromLatin1(n.situacao), QString::number(n.frete, 'f', 2),
                           QString::fromUtf8(n.observacoes))
                      .arg(QString::fromUtf8(n.corpo).replace(QLatin1Char('\''), QStringLiteral("''")),
                           QString::fromLatin1(n.dataEmissao));
    // The first gruposObservacao items take products 4621 onward, which carry a tax group; the
    // rest cycle through 4601 to 4620. With itens = 3 and gruposObservacao = 2 the products are
    // 4621, 4622 and 4603. The last item has quantity 1 and the others 2. Item keys are seq * 100
    // + g, so beyond 100 items they run into those of the next seq.
    sql += QStringLiteral(
               "INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
               " peso, quantidade, valor_unitario, codigo_situacao_tributaria, codigo_unidade_medida, aliquota_icms,"
               " codigo_natureza_operacao)"
               " SELECT %1 * 100 + g, %1, CASE WHEN g <= %3 THEN 4620 + g ELSE 4600 + (g - 1) % 20 + 1 END,"
               " 10.5 * g, CASE WHEN g = %2 THEN 1 ELSE 2 END, 18.9, '000', 'KG', 12, 5101"
               " FROM generate_series(1, %2) g;")
               .arg(s, QString::number(n.itens), QString::number(n.gruposObservacao));
    // Due dates step by 30 days: for note 5000 the first title is 5000-1, due 2027-01-31, and the
    // second 5000-2, due 2027-03-02. Zero titles adds no rows.
    for (int t = 1; t <= n.titulos; ++t)
        sql += QStringLiteral(
                   "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, titulo_adiantamento,"
                   " codigo_empresa_local, data_vencimento, valor) VALUES (%1 * 10 + %2, '%3-%2', 0, %4,"
                   " DATE '2027-01-01' + 30 * %2, 426.92);"
                   "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,"
                   " sequencial_pedido) VALUES (%1 * 10 + %2, %1, %1);")
                   .arg(s, QString::number(t), QString::number(n.numero), QString::number(n.empresa));
    executaSql(sql.toStdString());
    // The carrier row is shared by the notes of a test, so this changes it for those created
    // earlier as well, and a later note with the default value does not put it back.
    if (std::string(n.cgcTransportadora) != "44555666000172")
        executaSql("UPDATE velmo_ven.transportadora SET cgc = '" + std::string(n.cgcTransportadora) +
                   "' WHERE sequencial_transportadora = 4601");
}

// Needs criaNota to have run with seq 4601, which creates the load opened here; with no such note
// the list comes up empty and the assertion fails. The employee row takes its username from the
// connected database user.
void NotaSaidaTeste::abreCargaMarchant() {
    executaSql("INSERT INTO velmo_fin.tipo_comissao (id_tipo_comissao, descricao, composicao) VALUES (4601, 'MARCHANT', 'R');"
               "UPDATE velmo_fin.representante SET id_tipo_comissao = 4601 WHERE codigo_representante = 4601;"
               "INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome) VALUES (4601, upper(session_user), 'Faturista')");
    tela->Q_Nota_Fiscal->ParamByName(QStringLiteral("romaneio")).setAsInteger(4601);
    tela->Q_Nota_Fiscal->Open();
    ASSERT_FALSE(tela->Q_Nota_Fiscal->IsEmpty());
}

void NotaSaidaTeste::imprime(const printing::LayoutNotaSaida& layout, std::initializer_list<int> notas) {
    // Cleared first so that a second call in the same test does not also print the notes of the
    // previous one.
    velmo::LimpaClausulaIn(0);
    for (int n : notas) velmo::InsereClausulaIn(0, (long long)n);
    printing::MotorNotaSaida(*tela, layout).Executa();
}

// Picks the printer by the layout's componente, so the same layout has to be passed here as to
// imprime.
QString NotaSaidaTeste::dump(const printing::LayoutNotaSaida& layout) const {
    switch (layout.componente) {
        case printing::Componente::RDprint: return tela->RDprint->DumpTrabalhos();
        case printing::Componente::RDprint1: return tela->RDprint1->DumpTrabalhos();
        case printing::Componente::RDprint2: return tela->RDprint2->DumpTrabalhos();
        case printing::Componente::RDprint3: return tela->RDprint3->DumpTrabalhos();
        case printing::Componente::RDprint4: return tela->RDprint4->DumpTrabalhos();
    }
    // Reached when componente matches no case: an enumerator added without one gives an empty
    // dump, not an error.
    return {};
}

void confirmaImpressao(platform::ui::DialogScript& s) { s.Expect(QStringLiteral("PrintDialog"), {}, true); }

void confirmaSetup(platform::ui::DialogScript& s, bool previa) {
    // previa is captured by value because the handler runs when the dialog opens, after this
    // function has returned. The cast is unchecked and relies on the form under this name being a
    // SetupImpressoraMatricial.
    s.ExpectModal(QStringLiteral("SetupImpressora"), [previa](platform::ui::Form& f) {
        auto& d = static_cast<platform::print::SetupImpressoraMatricial&>(f);
        d.CB_Preview->SetChecked(previa);
        d.B_OK->Press();
    });
}

void fechaPrevia(platform::ui::DialogScript& s) {
    s.ExpectModal(QStringLiteral("PreviewImpressora"), [](platform::ui::Form& f) {
        static_cast<platform::print::PreviewImpressoraMatricial&>(f).B_Sair->Press();
    });
}

// Matches the exact starting position: text printed from column 10 is not found at column 11. Two
// texts "AB" and "CD" at the same position give "AB|CD". An empty result may mean a missing sheet,
// nothing printed there or only blanks.
QString naFolha(const platform::print::DotMatrixPrinter* p, std::size_t folha, int linha, int coluna) {
    QStringList t;
    if (p->Paginas().size() < folha) return {};
    for (const auto& c : p->Paginas()[folha - 1].chamadas)
        if (c.linha == linha && c.coluna == coluna) t << c.texto;
    return t.join(QLatin1Char('|')).trimmed();
}

// The assertions leave only this function, so the calling test continues after a missing file.
void confereGabarito(const QString& nome, const QString& atual, const QString& pasta) {
    const QString caminho = QStringLiteral(VELMO_SOURCE_DIR "/tests/golden/") + pasta + QLatin1Char('/') + nome;
    QFile f(caminho);
    // In update mode the file is overwritten and nothing is compared, so the test passes whatever
    // the output was. The folder must already exist, as QFile does not create it. An unset
    // variable reads as 0 and selects comparison.
    if (qEnvironmentVariableIntValue("VELMO_UPDATE_GOLDEN") == 1) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(atual.toUtf8());
        return;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "golden file missing: " << caminho.toStdString();
    EXPECT_EQ(QString::fromUtf8(f.readAll()).toStdString(), atual.toStdString()) << caminho.toStdString();
}

}  // namespace notateste
