// The online slips of both panels (U_PainelEDoc_Boletos.h).
#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QList>
#include <QSet>

#include "edoc/U_PainelEDoc_Boletos.h"
#include "edoc/U_PainelEDoc_Base.h"
#include "edoc/U_PainelEDoc_Boletos_SQL.h"
#include "edoc/U_PassosAposEnvio.h"
#include "frame/U_Erro.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/SqlCatalog.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Application.h"

namespace edoc {

using platform::db::DataSet;
using platform::db::Query;

namespace {

// The query is created as a child of `dono`, which in this file is the BoletosPainel itself, so
// nothing here deletes it.
Query* consultaBoletos(QObject* dono, const char* nome, const QString& sql) {
    auto* q = new Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetSql(sql);
    return q;
}

// Closing first makes Open run the statement again, and with it the BeforeOpen handler that
// refills the keys or parameters.
void reabre(Query& q) {
    q.Close();
    q.Open();
}

// Every distinct value of a column of an open dataset, its current row kept.
QList<long long> valoresDistintos(DataSet& ds, const char* campo) {
    QList<long long> valores;
    // A closed or empty dataset gives an empty list, which preencheChave turns into an emptied
    // key.
    if (!ds.Active() || ds.IsEmpty()) return valores;
    QSet<long long> vistos;
    platform::db::ControlsOff off{ds, platform::db::ControlsOff::KeepRecord};
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const platform::db::Field& f = ds.FieldByName(QString::fromLatin1(campo));
        // Nulls are left out and the order of first appearance is kept: rows 7, null, 7, 9 give 7,
        // 9.
        if (f.IsNull()) continue;
        const long long v = f.AsInteger();
        if (!vistos.contains(v)) {
            vistos.insert(v);
            valores << v;
        }
    }
    return valores;
}

// The key is emptied before it is filled, or values of an earlier opening would stay in the
// selection. With no values it stays empty, and a query that filters by IN on that key finds no
// row.
void preencheChave(int chave, const QList<long long>& valores) {
    velmo::LimpaClausulaIn(chave);
    if (!valores.isEmpty()) velmo::InsereClausulaInNumeros(chave, valores);
}

QString traduzido(const std::exception& e) { return velmo::TraduzMensagem(platform::ui::ExceptionMessage(e)); }

}  // namespace

BoletosPainel::BoletosPainel(QObject* dono, TPainelEDoc& painel, platform::ui::TabSheet* abaRomaneio, Query* romaneio, Query* nfe)
    : QObject(dono), painel_(painel), abaRomaneio_(abaRomaneio), romaneio_(romaneio), nfe_(nfe) {
    // Its text is put in before each opening (restaurarConsultaBoletos).
    Q_ParametrosPlugBoleto = consultaBoletos(this, "Q_ParametrosPlugBoleto", QString());
    Q_NotasPlugBoleto = consultaBoletos(this, "Q_NotasPlugBoleto", QString::fromUtf8(Boletos_Q_NotasPlugBoleto_SQL));
    Q_NotaSaidaPlugBoleto = consultaBoletos(this, "Q_NotaSaidaPlugBoleto", QString::fromUtf8(Boletos_Q_NotaSaidaPlugBoleto_SQL));
    Q_SolicitaPlugBoleto = consultaBoletos(this, "Q_SolicitaPlugBoleto", QString::fromUtf8(Boletos_Q_SolicitaPlugBoleto_SQL));
    Q_Obs_Bancos = consultaBoletos(this, "Q_Obs_Bancos", QString::fromUtf8(Boletos_Q_Obs_Bancos_SQL));
    // Each handler reads another dataset, so the openings have an order: the note or title list,
    // then the slip query, then the PDF requests and the observation.
    Q_ParametrosPlugBoleto->BeforeOpen = [this](DataSet& d) { Visi(d); };
    Q_NotasPlugBoleto->BeforeOpen = [this](DataSet& d) { Q_NotasPlugBoletoBeforeOpen(d); };
    Q_NotaSaidaPlugBoleto->BeforeOpen = [this](DataSet& d) { Q_NotaSaidaPlugBoletoBeforeOpen(d); };
    Q_SolicitaPlugBoleto->BeforeOpen = [this](DataSet& d) { Q_SolicitaPlugBoletoBeforeOpen(d); };
    Q_Obs_Bancos->BeforeOpen = [this](DataSet& d) { Q_Obs_BancosBeforeOpen(d); };
}

// ---- before-open handlers

void BoletosPainel::Visi(DataSet&) {
    Query& q = *Q_ParametrosPlugBoleto;
    const QStringList blocos{QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-01")};
    // The tab shown decides key and block together: the load tab fills key 9 with exit notes and
    // enables CRITERIO-01, the NF-e tab fills key 10 with titles and enables CRITERIO-00.
    if (painel_.PaginaVisivel(abaRomaneio_)) {
        preencheChave(9, valoresDistintos(*Q_NotasPlugBoleto, "SEQUENCIAL_NOTA_SAIDA"));
        // Both blocks are switched off before one is switched on, so the two criteria are not left
        // active together.
        velmo::HabilitaBlocoSQL(q, blocos, false);
        velmo::HabilitaBlocoSQL(q, {QStringLiteral("CRITERIO-01")}, true);
    } else if (painel_.PaginaVisivel(painel_.TabSheetNFe)) {
        preencheChave(10, valoresDistintos(*Q_NotaSaidaPlugBoleto, "SEQUENCIAL_TITULO_RECEBER"));
        velmo::HabilitaBlocoSQL(q, blocos, false);
        velmo::HabilitaBlocoSQL(q, {QStringLiteral("CRITERIO-00")}, true);
    }
    // The line is added to the text at every opening. A bare Close and Open would add it a second
    // time, which is why the slip query is reopened through restaurarConsultaBoletos.
    q.AddSql(QStringLiteral(" ORDER BY T.NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER "));
    q.ParamByName(QStringLiteral("OPCAO_VALOR")).setAsInteger(0);
    // The server's date is taken at midnight, so the time of day and the workstation's clock play
    // no part.
    q.ParamByName(QStringLiteral("DATA_BASE")).setAsDateTime(QDateTime(velmo::RetornaDataServidor().date(), QTime(0, 0)));
}

// Key 13 gets every load in the list, not just the current row or the marked ones.
void BoletosPainel::Q_NotasPlugBoletoBeforeOpen(DataSet&) { preencheChave(13, valoresDistintos(*romaneio_, "SEQUENCIAL_ROMANEIO")); }

void BoletosPainel::Q_NotaSaidaPlugBoletoBeforeOpen(DataSet&) {
    QVariant id;
    // Without a current NF-e the id stays an unset QVariant; compared with a null, no note matches
    // and the title list comes back empty.
    if (nfe_->Active() && !nfe_->IsEmpty()) id = nfe_->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value();
    Q_NotaSaidaPlugBoleto->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).setValue(id);
}

void BoletosPainel::Q_SolicitaPlugBoletoBeforeOpen(DataSet&) {
    // The titles come from the slip query, so that query must still be open when the PDF requests
    // are opened.
    preencheChave(12, valoresDistintos(*Q_ParametrosPlugBoleto, "SEQUENCIAL_TITULO_RECEBER"));
}

void BoletosPainel::Q_Obs_BancosBeforeOpen(DataSet&) {
    QVariant banco, conta;
    // Bank and account are those of the slip query's current row, so the caller has to place the
    // row before opening the observation.
    if (Q_ParametrosPlugBoleto->Active() && !Q_ParametrosPlugBoleto->IsEmpty()) {
        banco = Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("CODIGO_BANCO")).Value();
        conta = Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).Value();
    }
    Q_Obs_Bancos->ParamByName(QStringLiteral("BANCO")).setValue(banco);
    Q_Obs_Bancos->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setValue(conta);
}

// ---- reopening

void BoletosPainel::reabrirListaBoletos() {
    if (painel_.PaginaVisivel(abaRomaneio_))
        reabre(*Q_NotasPlugBoleto);
    else if (painel_.PaginaVisivel(painel_.TabSheetNFe))
        reabre(*Q_NotaSaidaPlugBoleto);
}

const QString& BoletosPainel::sqlPlugBoleto() {
    // Only a text that is not empty is kept; while it is empty, each call asks PassosAposEnvio
    // again.
    if (FSQLPlugBoleto.isEmpty()) FSQLPlugBoleto = PassosAposEnvio().SqlParametrosPlugBoleto;
    return FSQLPlugBoleto;
}

void BoletosPainel::restaurarConsultaBoletos() {
    Q_ParametrosPlugBoleto->Close();
    // The design text again, so the order line of the last opening goes.
    Q_ParametrosPlugBoleto->SetSql(sqlPlugBoleto());
    Q_ParametrosPlugBoleto->Open();
}

void BoletosPainel::fecharConsultasBoletos() {
    for (Query* q : {Q_SolicitaPlugBoleto, Q_ParametrosPlugBoleto, Q_NotasPlugBoleto, Q_NotaSaidaPlugBoleto, Q_Obs_Bancos}) q->Close();
}

// ---- the remittance type and the registration

QString BoletosPainel::retornarTipoRemessaBoleto() {
    if (sqlPlugBoleto().isEmpty()) return QStringLiteral("SM");
    reabrirListaBoletos();
    restaurarConsultaBoletos();
    Query& t = *Q_ParametrosPlugBoleto;
    // The first title's account speaks for the whole list.
    const QVariant conta = t.IsEmpty() ? QVariant() : t.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).Value();
    // The keys only served the openings: none is left behind, whichever road the type chooses.
    for (int chave : {9, 10, 13}) velmo::LimpaClausulaIn(chave);
    if (t.IsEmpty()) return QStringLiteral("SM");
    // A missing account row or a blank remittance type gives an empty text here, and the result
    // falls back to "SM".
    const QString tipo = platform::db::Sql(Boletos_TipoRemessa_SQL, {{"SEQUENCIAL_CONTA_CORRENTE", conta}}).Text().trimmed();
    return tipo.isEmpty() ? QStringLiteral("SM") : tipo;
}

void BoletosPainel::incluirBoletosPlugBoleto() {
    if (sqlPlugBoleto().isEmpty()) return;
    // 6. The keys emptied and the datasets closed however the run ends.
    rtl::ScopeExit limpa{[this] {
        // This runs while the scope is left, possibly because of another exception, so a failure
        // to empty the keys is logged instead of raised. The datasets are closed outside the try
        // and therefore also after such a failure.
        try {
            for (int chave : {9, 10, 12, 13}) velmo::LimpaClausulaIn(chave);
        } catch (const std::exception& e) {
            painel_.exibirLog(traduzido(e), clRed);
        }
        fecharConsultasBoletos();
    }};
    // 1.
    reabrirListaBoletos();
    restaurarConsultaBoletos();
    Query& t = *Q_ParametrosPlugBoleto;
    // 2. Titles without a bank number get theirs first.
    const QString numero = t.IsEmpty() ? QString() : t.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).AsString().trimmed();
    // The first row decides for the list: an empty number or a lone "." sends each distinct title
    // to gerarNossoNumero.
    if (numero.isEmpty() || numero == QLatin1String(".")) {
        const QList<long long> titulos = valoresDistintos(t, "SEQUENCIAL_TITULO_RECEBER");
        for (long long titulo : titulos) gerarNossoNumero(titulo);
        // Reopened so that the rows handed to the registration carry the numbers just taken.
        restaurarConsultaBoletos();
    }
    // 3.
    painel_.exibirLog(QStringLiteral("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."), clBlack);
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    rtl::ScopeExit cursor{[] { QApplication::restoreOverrideCursor(); }};
    // 4. The service writes its own lines to the log; what it raises is one red line.
    try {
        // Back to the first row before the observation is opened, as its handler takes bank and
        // account from the current row.
        t.First();
        reabre(*Q_Obs_Bancos);
        if (auto& registra = PassosAposEnvio().RegistraBoletosPlugBoleto) registra(painel_, t, *Q_Obs_Bancos);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        painel_.exibirLog(traduzido(e), clRed);
    }
    // 5. The service is given a moment before the PDFs are asked for.
    rtl::Sleep(150);
    // Reached after a logged registration failure too, so the PDFs of titles registered earlier
    // can still be asked for.
    try {
        imprimirBoletosPlugBoleto();
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        painel_.exibirLog(traduzido(e), clRed);
    }
}

void BoletosPainel::imprimirBoletosPlugBoleto() {
    Query& s = *Q_SolicitaPlugBoleto;
    // The reopening refills key 12 from the slip query; with no titles nothing is generated or
    // shown.
    reabre(s);
    if (s.IsEmpty()) return;
    if (auto& gera = PassosAposEnvio().GeraPDFBoletosPlugBoleto) gera(s);
    // The generator was handed this dataset and may have moved its row. The query sorts by title,
    // so the first row is the lowest title number.
    s.First();
    const long long primeiro = s.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger();
    if (auto& mostra = PassosAposEnvio().ImprimeBoletoGerado) mostra(primeiro, true);
}

QString BoletosPainel::gerarNossoNumero(long long sequencialTitulo) {
    platform::db::Database* db = Q_ParametrosPlugBoleto->database();
    // The fallback connection serves when the slip query has none of its own.
    if (!db) db = &platform::db::Database::byName(QStringLiteral("Data_Base"));
    try {
        // Under a savepoint: a refusal undoes only this call and the caller's open work stays as
        // it was. Taken, the number is made permanent before the slip is registered with it.
        platform::db::ConfirmaComOTrabalhoDoChamador(*db, [&] {
            platform::db::Sql(Boletos_GeraNossoNumero_SQL, {{"p_sequencial_titulo_receber", sequencialTitulo}}).Exec();
        });
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        painel_.exibirLog(QStringLiteral("Não foi possível gerar o nosso número do título %1: %2").arg(sequencialTitulo).arg(traduzido(e)),
                  clRed);
        // The caller's loop ignores this empty result and goes on to the next title, so one
        // refusal does not stop the others.
        return QString();
    }
    // The procedure is run by a CALL that hands nothing back, so the number is read from the title
    // afterwards.
    return platform::db::Sql(Boletos_NumeroTituloBanco_SQL, {{"TITULO", sequencialTitulo}}).Text();
}

bool devolucaoEntradaBoleto(long long codigoEmpresa) {
    // The MAX under COALESCE yields one row even for a company without parameters: that reads as 0
    // and gives false.
    return platform::db::Sql(Boletos_DevolucaoEntradaBoleto_SQL, {{"CODIGO_EMPRESA", codigoEmpresa}}).Value().toInt() == 1;
}

VELMO_SQL_CATALOG(PainelEDocBoletos, Boletos_Q_NotasPlugBoleto_SQL);
VELMO_SQL_CATALOG(PainelEDocBoletos, Boletos_Q_NotaSaidaPlugBoleto_SQL);
VELMO_SQL_CATALOG(PainelEDocBoletos, Boletos_Q_SolicitaPlugBoleto_SQL);
VELMO_SQL_CATALOG(PainelEDocBoletos, Boletos_Q_Obs_Bancos_SQL);
VELMO_SQL_CATALOG(PainelEDocBoletos, Boletos_TipoRemessa_SQL);
VELMO_SQL_CATALOG(PainelEDocBoletos, Boletos_GeraNossoNumero_SQL);
VELMO_SQL_CATALOG(PainelEDocBoletos, Boletos_NumeroTituloBanco_SQL);
VELMO_SQL_CATALOG(PainelEDocBoletos, Boletos_DevolucaoEntradaBoleto_SQL);

}  // namespace edoc
