// The billing run of the billing screen: the checks of the ticked load, the three routes (early
// billing, the order list, the run proper) and the run's one transaction.
#include <QApplication>
#include <QDir>
#include <QPointer>

#include "billing/U_Faturamento.h"
#include "billing/U_Gera_Nota_Saida.h"
#include "frame/U_Impressao.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Decimal.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "frame/U_Telas.h"

#include "billing/U_ConsultaClienteSefaz.h"
#include "billing/U_VerificaPeso.h"
#include "billing/U_Faturamento_Faturar_SQL.h"
#include "billing/U_Faturamento_Servicos.h"
#include "billing/U_Faturamento_Consulta_Pedidos.h"
#include "billing/U_FaturamentoAntecipadoContainer.h"

namespace billing {

using namespace platform::ui;
using platform::db::Database;
using platform::db::DataSet;
using platform::db::Sql;

namespace {

// The branch is uppercased but not trimmed, so "frig" matches and "FRIG " does not. In faturar() a
// match selects the procedures that take a date and lets the butcher steps run.
bool ramoComDataFaturamento(const QString& ramo) {
    const QString r = ramo.toUpper();
    return r == QLatin1String("FRIG") || r == QLatin1String("SOAP");
}

// The query comes back closed, with its connection, object name and text set. Parameters are
// filled in later by the method that opens or executes it.
Query* queryFaturar(QObject* dono, const QString& nome, const char* sql) {
    auto* q = new Query(dono, QStringLiteral("Data_Base"));
    q->setObjectName(nome);
    q->SetSql(QString::fromUtf8(sql));
    return q;
}

// Warns and returns, so the caller has to leave by itself; recusaFaturar is the variant that does
// not come back.
void avisoFaturar(const QString& texto) { MessageDlg(texto, MsgDlgType::mtWarning, mbOK); }
// Shows the reason and then aborts, so a check can be a plain if with no return after it. In
// faturar() these refusals come before the transaction starts, so none of them leaves a billing
// half written.
[[noreturn]] void recusaFaturar(const QString& texto, MsgDlgType tipo = MsgDlgType::mtWarning) {
    MessageDlg(texto, tipo, mbOK);
    rtl::Abort();
}

// The factory lives in a local static that is built on the first call. A registration made during
// the start-up of another unit therefore finds it ready, whatever the order in which units are
// initialised. Until then it is empty, which is what the availability tests look for.
FabricaImpressaoBoleto& fabricaImpressaoBoleto() {
    static FabricaImpressaoBoleto f;
    return f;
}
FabricaEDoc& fabricaEDoc() {
    static FabricaEDoc f;
    return f;
}
FabricaReclassificacao& fabricaReclassificacao() {
    static FabricaReclassificacao f;
    return f;
}

// The statements that follow block the interface, so the label is painted here by pumping events.
// User input is left out: a click handled at this point could start a second run inside the open
// transaction.
void mostraProgresso(Label* rotulo, const QString& texto) {
    rotulo->setText(texto);
    rotulo->setVisible(true);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

// A second registration replaces the first, as there is one slot for each kind of factory.
void RegistraImpressaoBoleto(FabricaImpressaoBoleto fabrica) { fabricaImpressaoBoleto() = std::move(fabrica); }
void RegistraEDoc(FabricaEDoc fabrica) { fabricaEDoc() = std::move(fabrica); }
void RegistraReclassificacao(FabricaReclassificacao fabrica) { fabricaReclassificacao() = std::move(fabrica); }
// Both factories are needed because GeraBoletosRomaneio calls both; with one of them missing the
// slip step counts as unavailable.
bool ImpressaoBoletoDisponivel() { return bool(fabricaImpressaoBoleto()) && bool(fabricaEDoc()); }
// Asked twice: by faturar() before anything is written, and again by EnviaReclassificacaoWebhook
// just before it uses the factory.
bool ReclassificacaoDisponivel() { return bool(fabricaReclassificacao()); }

// Has to run before the first billing click, since the methods below use these queries and
// LblMensagem without a null test.
void TF_Faturamento::criaQueriesFaturar() {
    Q_ItemPedidoExportacao = queryFaturar(this, QStringLiteral("Q_ItemPedidoExportacao"), kFaturar_ItemPedidoExportacao);
    Q_Pesagem = queryFaturar(this, QStringLiteral("Q_Pesagem"), kFaturar_Pesagem);
    Q_PesoRomaneios = queryFaturar(this, QStringLiteral("Q_PesoRomaneios"), kFaturar_PesoRomaneios);
    Q_PesoTipoFrota = queryFaturar(this, QStringLiteral("Q_PesoTipoFrota"), kFaturar_PesoTipoFrota);
    Q_ContaTipoParametroCR = queryFaturar(this, QStringLiteral("Q_ContaTipoParametroCR"), kFaturar_ContaTipoParametroCR);
    Q_Atualiza_Nr_Titulo = queryFaturar(this, QStringLiteral("Q_Atualiza_Nr_Titulo"), kFaturar_Atualiza_Nr_Titulo);
    Q_Atualiza_Nr_Titulo_Marchant =
        queryFaturar(this, QStringLiteral("Q_Atualiza_Nr_Titulo_Marchant"), kFaturar_Atualiza_Nr_Titulo_Marchant);
    Q_ValidaRomaneio = queryFaturar(this, QStringLiteral("Q_ValidaRomaneio"), kFaturar_ValidaRomaneio);
    Q_Distribuicao = queryFaturar(this, QStringLiteral("Q_Distribuicao"), kFaturar_Distribuicao);
    Q_Log_Velmo = queryFaturar(this, QStringLiteral("Q_Log_Velmo"), kFaturar_Log_Velmo);
    Q_Notas = queryFaturar(this, QStringLiteral("Q_Notas"), kFaturar_Notas);
    Q_Documentos_Financeiros =
        queryFaturar(this, QStringLiteral("Q_Documentos_Financeiros"), kFaturar_Documentos_Financeiros);
    LblMensagem = new Label(this, QStringLiteral("LblMensagem"), QString());
    LblMensagem->setVisible(false);
}

// The screen has two date edits and the date control parameter decides which one counts. The run
// and the note screen both take the date from here, so the notes made by either carry the same
// one.
QDate TF_Faturamento::dataFaturamentoEscolhida() const {
    return FparametroControleDataFaturamento == 1 ? AdrockDateTimeEdit3_new->Date() : AdrockDateTimeEdit3->Date();
}

// ---- the billing action ------------------------------------------------------------------

void TF_Faturamento::b_faturarClick(QObject*) {
    // The shortcut leaves the focus where it is: an edit holding no date has its say first, and
    // the run never reads it.
    if (!SetActiveControl(nullptr)) rtl::Abort();
    // Keeps the timer from firing while the load is checked and billed. The end of this method
    // starts it again when PESQUISA_AUTOMATICA_ROMANEIO is 1.
    Timer1->SetEnabled(false);
    const int marcados = ContaRomaneiosSelecionados();
    if (marcados == 0) recusaFaturar(QStringLiteral("Não foi selecionado um romaneio para gerar as notas fiscais."));
    if (marcados > 1) recusaFaturar(QStringLiteral("É permitido selecionar apenas 1 romaneio para gerar as notas fiscais."));
    // Exactly one row is ticked by now, so the loop can keep the last match without a break. It
    // reads the view, where the tick is shown, and not the dataset.
    QVariant marcado;
    for (int r = 0; r < cxGrid1DBTableView1->ViewRowCount(); ++r)
        if (cxGrid1DBTableView1->ViewText(r, QStringLiteral("SELECAO_EDOC")) == QLatin1String("1"))
            marcado = cxGrid1DBTableView1->ViewValue(r, QStringLiteral("SEQUENCIAL_ROMANEIO"));
    // The ticked row need not be the current one. Everything after this, faturar() and
    // faturamentoAntecipado() included, reads the load from the current record of Q_Romaneio, so
    // the run stops if the record cannot be found.
    if (!Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), marcado)) rtl::Abort();

    forma_faturamento = velmo::RetornaConfig(QStringLiteral("forma_faturamento")).toString();
    const long long romaneio = Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger();
    const long long codigoEmpresa = Q_Romaneio->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
    const QString aspas = QStringLiteral("\"");

    if (parametroInteiro(QStringLiteral("HORA_SAIDA_FATURAMENTO")) == 1) {
        // A departure time of "0" counts as not filled in, the same as a blank one.
        const QString saida = Q_Romaneio->FieldByName(QStringLiteral("HORARIO_SAIDA")).AsString().trimmed();
        if (saida.isEmpty() || saida == QLatin1String("0"))
            recusaFaturar(QStringLiteral("O horário de saída deve ser preenchido manualmente no Romaneio antes de faturar") + aspas + u'.');
        // An export load needs a second departure time, for the "Simples Remessa"; here just a
        // blank value is refused.
        if (Q_Romaneio->FieldByName(QStringLiteral("EXPORTACAO")).AsInteger() == 1 &&
            Q_Romaneio->FieldByName(QStringLiteral("HORARIO_SAIDA_REMESSA")).AsString().trimmed().isEmpty())
            recusaFaturar(QStringLiteral("O horário de saída ") + aspas + QStringLiteral("Simples Remessa") + aspas +
                   QStringLiteral(" deve ser preenchido manualmente no Romaneio antes de faturar") + aspas + u'.');
    }

    if (Q_Romaneio->FieldByName(QStringLiteral("TIPO_ROMANEIO")).AsString() != QLatin1String("A"))
        recusaFaturar(QStringLiteral("Para faturar o Romaneio deve estar com a situação ") + aspas + QStringLiteral("Apto a Faturar") +
               aspas + u'.');

    // With date control on, the chosen day must have been opened. No record reads as an empty
    // situation and is refused like "P"; "F" is refused as closed; other values go through.
    if (FparametroControleDataFaturamento == 1) {
        AtualizaSituacaoDataFaturamento();
        const QString situacao = Q_ControleDataFaturamento->IsEmpty()
                                     ? QString()
                                     : Q_ControleDataFaturamento->FieldByName(QStringLiteral("SITUACAO")).AsString();
        if (situacao.isEmpty() || situacao == QLatin1String("P"))
            recusaFaturar(QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta!"));
        if (situacao == QLatin1String("F"))
            recusaFaturar(QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada!"));
    }

    if (velmo::ConsultaSefazObrigatoria(QStringLiteral("FATSAIDA"), codigoEmpresa, 0)) {
        const QVariant consultas = Sql(QString::fromUtf8(kFaturar_ConsultaSefaz),
            {{QStringLiteral("ROMANEIO"), romaneio}}).Value();
        // The customer check opens when the query counts at least one; with a count of 0 the run
        // goes straight to the export files.
        if (consultas.toLongLong() > 0)
            ConfereClientesSefaz(TF_ConsultaClienteSefaz::Geracao::Faturamento, romaneio, QStringLiteral("Faturar"));
        try {
            GeraArquivosExportacaoPedido(double(romaneio));
        } catch (const rtl::EAbort&) {
            // An Abort must end the billing click silently, so it is passed on here before the
            // general clause can turn it into an error message.
            throw;
        } catch (const std::exception& e) {
            // A failure in the export files is shown and the billing goes on, because these files
            // are not a condition for the notes.
            MessageDlg(QString::fromUtf8(e.what()), MsgDlgType::mtError, mbOK);
        }
    }

    // A missing value converts to 0, which leads to one of the two ordinary routes below.
    const QVariant antecipado = Sql(QString::fromUtf8(kFaturar_FaturamentoAntecipadoContainer),
        {{QStringLiteral("ROMANEIO"), romaneio}}).Value();

    // The entry notes are searched when the load has items set for the withheld tax; otherwise the
    // second test is skipped. A lack of quantity does not forbid the billing: the user may go on,
    // and GeraLogVelmo is then called.
    if (UtilizaICMSSTRet(double(romaneio)) > 0 && !VerificaICMSRetido(double(romaneio))) {
        if (MessageDlg(QStringLiteral("O Romaneio selecionado possui ítens configurados para calcular o ICMS-ST Retido Anteriormente, "
                                      "porém não foi encontrado quantidade suficiente destes produtos nas Notas de Entrada! Deseja continuar?"),
                       MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
            rtl::Abort();
        GeraLogVelmo(double(romaneio));
    }

    // Early billing wins over the configured form. Without it, "P" opens the order list, which
    // starts the run itself through a callback, and any other form runs faturar() directly.
    if (antecipado.toLongLong() != 0) {
        faturamentoAntecipado();
    } else if (forma_faturamento != QLatin1String("P")) {
        faturar();
    } else {
        F_Faturamento_Consulta_Pedidos = Form::Create<TF_Faturamento_Consulta_Pedidos>(nullptr);
        // The guarded pointer turns null if the form is destroyed during its modal loop, so the
        // scope exit does not free it a second time.
        QPointer<TF_Faturamento_Consulta_Pedidos> tela(F_Faturamento_Consulta_Pedidos.get());
        rtl::ScopeExit libera{[&tela] {
            if (tela) tela->Free();
        }};
        // The list calls back while it is still open, so faturar() runs inside its modal loop. The
        // global pointer is tested at that moment because the billing screen may be gone by then.
        tela->faturar = [] {
            if (F_Faturamento) F_Faturamento->faturar();
        };
        tela->Q_Pedidos->Close();
        tela->Q_Pedidos->ParamByName(QStringLiteral("sequencial_romaneio")).setAsInteger(romaneio);
        tela->Q_Pedidos->Open();
        tela->ShowModal();
        if (FparametroControleDataFaturamento == 1) AtualizaPainel();
    }

    // Reached whenever the route returns normally, which includes a "No" at the confirmation in
    // faturar(). An abort or an error skips it, and the lines after it too.
    ExcluiEnvioArquivoPendente(double(romaneio));
    // With automatic search on, the timer takes over again; otherwise the load just handled is
    // located by its number.
    if (parametroInteiro(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO")) == 1) Timer1->SetEnabled(true);
    else LocalizaRomaneio(double(romaneio));
}

// ---- the billing run ---------------------------------------------------------------------

void TF_Faturamento::faturar() {
    Timer1->SetEnabled(false);
    const long long romaneio = Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger();
    const long long codigoEmpresa = Q_Romaneio->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
    const bool frigorifico = ramoComDataFaturamento(velmo::RetornaRamoAtividade(codigoEmpresa));
    const platform::db::Params porRomaneio{{QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio}};
    // A closed or empty parameter set gives an empty text, so the setting reads as not filled in
    // and no field is touched on a dataset without a record.
    auto parametroTexto = [this](const char* campo) {
        return Q_Parametros->Active() && !Q_Parametros->IsEmpty() ? Q_Parametros->FieldByName(QLatin1String(campo)).AsString()
                                                                 : QString();
    };
    // Closing first makes the query run again with the new values. Several queries are opened more
    // than once in a run and must not keep rows from before.
    auto reabre = [](Query* q, const platform::db::Params& params) {
        q->Close();
        for (int i = 0; i < params.count(); ++i) q->ParamByName(params[i].name()).setValue(params[i].value());
        q->Open();
    };

    // A load that takes the slip step or the webhook step needs the neighbour that does it: while
    // that neighbour is not linked in, refuse before anything is written rather than bill
    // without it.
    reabre(Q_ContaTipoParametroCR, porRomaneio);
    // All three conditions must hold. With 0 accounts counted, the parameter at 1 and 3 slips on
    // the load, slips are made; with 1 account counted they are not, whatever the number of slips.
    const bool geraBoletos = Q_ContaTipoParametroCR->FieldByName(QStringLiteral("QUANTIDADE_CONTAS")).AsInteger() == 0 &&
                             parametroInteiro(QStringLiteral("INCLUIR_LINHA_DIGITAVEL_DANFE")) == 1 &&
                             Q_Romaneio->FieldByName(QStringLiteral("QUANTIDADE_BOLETOS")).AsInteger() > 0;
    if (geraBoletos && !ImpressaoBoletoDisponivel())
        recusaFaturar(QStringLiteral("A geração dos boletos e da linha digitável dos títulos do Romaneio %1 não está disponível nesta versão. "
                              "O Romaneio não foi faturado.")
                   .arg(romaneio));
    // The cheap test comes first, so the database and the feature switch are asked just when no
    // factory is registered.
    if (!ReclassificacaoDisponivel() && PossuiReclassificacao(double(romaneio)) &&
        velmo::RecursoApiHabilitado(QStringLiteral("QuorvaneWebhooks"), QStringLiteral("Reclassificacao")))
        recusaFaturar(QStringLiteral("O envio da reclassificação de produtos ao WebHooks não está disponível nesta versão. "
                              "O Romaneio %1 não foi faturado.")
                   .arg(romaneio));

    // Export quantities.
    reabre(Q_ItemPedidoExportacao, porRomaneio);
    // The first item that fails ends the run. An item passes when it was found and its quantity to
    // bill equals the exported one.
    for (Q_ItemPedidoExportacao->First(); !Q_ItemPedidoExportacao->Eof(); Q_ItemPedidoExportacao->Next()) {
        const QString descricao = Q_ItemPedidoExportacao->FieldByName(QStringLiteral("DESCRICAO_PRODUTO")).AsString();
        if (Q_ItemPedidoExportacao->FieldByName(QStringLiteral("ENCONTRADO")).AsInteger() == 0)
            recusaFaturar(QStringLiteral("ATENÇÃO! Produto : ") + descricao + QStringLiteral(", não encontrato para o Faturamento!"));
        const auto& peso = Q_ItemPedidoExportacao->FieldByName(QStringLiteral("QUANTIDADE_PESO"));
        const auto& exportada = Q_ItemPedidoExportacao->FieldByName(QStringLiteral("QUANTIDADE_EXPORTADA"));
        // Compared as decimals with no tolerance: 100.5 against 100.4 is refused.
        if (peso.AsDecimal() != exportada.AsDecimal())
            recusaFaturar(QStringLiteral("ATENÇÃO! O produto: ") + descricao + QStringLiteral(", possui a quantidade a faturar de ( ") +
                   peso.AsString() + QStringLiteral(" ) e a quantidade exportada de ( ") + exportada.AsString() +
                   QStringLiteral(" ) !"));
    }

    // Freight.
    if (parametroInteiro(QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO")) == 1) {
        reabre(Q_ValidaRomaneio, porRomaneio);
        // Four conditions together: freight "E", a value of zero, and a modality that is filled in
        // and equal to 0. Null is tested apart so that a missing modality is not taken for code 0.
        if (Q_ValidaRomaneio->FieldByName(QStringLiteral("FRETE")).AsString() == QLatin1String("E") &&
            Q_ValidaRomaneio->FieldByName(QStringLiteral("VALOR_FRETE")).AsDecimal().isZero() &&
            !Q_ValidaRomaneio->FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).IsNull() &&
            Q_ValidaRomaneio->FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).AsInteger() == 0)
            recusaFaturar(QStringLiteral("ATENÇÃO! Valor do Frete não informado no Romaneio."));
        // A separate rule from the one above: modality 0 also needs a closing date, even when a
        // freight value is present.
        if (!Q_Romaneio->FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).IsNull() &&
            Q_Romaneio->FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).AsInteger() == 0 &&
            Q_Romaneio->FieldByName(QStringLiteral("DATA_FECHAMENTO_FRETE")).IsNull())
            recusaFaturar(QStringLiteral("ATENÇÃO! É necessário calcular o frete na tela de fechamento, antes de realizar o faturamento do Romaneio: ") +
                   QString::number(romaneio));
    }

    // Butcher distribution.
    const QString distribuicaoMarchant = parametroTexto("DISTRIBUICAO_MARCHANT");
    const bool marchant = Q_Romaneio->FieldByName(QStringLiteral("MARCHANT")).AsInteger() > 0;
    const bool distribuirLista = Q_Romaneio->FieldByName(QStringLiteral("DISTRIBUIR")).AsString() == QLatin1String("C");
    // With setting "A" the run makes the butcher notes from the distribution, so it must exist
    // beforehand. A load with MARCHANT above 0 needs it in any branch, while one marked "C" needs
    // it just in the FRIG and SOAP branches.
    if (distribuicaoMarchant == QLatin1String("A") && (marchant || (distribuirLista && frigorifico))) {
        reabre(Q_Distribuicao, porRomaneio);
        if (Q_Distribuicao->IsEmpty()) recusaFaturar(QStringLiteral("É necessário fazer a distribuição! "), MsgDlgType::mtInformation);
    }

    // Weighing presence.
    const bool semPesagem = Q_Romaneio->FieldByName(QStringLiteral("ID_PESAGEM")).IsNull();
    // A value of 0 leaves this check on. Without a weighing the load is refused if one is
    // compulsory; with a weighing, a gross weight of zero is refused, while a weighing the query
    // does not find lets the run go on.
    if (parametroInteiro(QStringLiteral("DESABILITAR_PESAGEM_BALANCAO")) == 0) {
        if (semPesagem && Q_Romaneio->FieldByName(QStringLiteral("OBRIGA_CONFERENCIA_PESAGEM")).AsInteger() > 0)
            recusaFaturar(QStringLiteral("Atenção! Para este romaneio é obrigatório a pesagem do caminhão. Por favor, informe a pesagem para "
                                  "continuar com o faturamento!"),
                   MsgDlgType::mtError);
        if (!semPesagem) {
            Sql consulta(QString::fromUtf8(kFaturar_PesoBrutoPesagem));
            auto& q = consulta.Bind("ID", Q_Romaneio->FieldByName(QStringLiteral("ID_PESAGEM")).Value()).Open();
            if (!q.IsEmpty() && q.FieldByName(QStringLiteral("PESO_BRUTO")).AsDecimal().isZero())
                recusaFaturar(QStringLiteral("ATENÇÃO! A Pesagem número ") + Q_Romaneio->FieldByName(QStringLiteral("ID_PESAGEM")).AsString() +
                       QStringLiteral(" do dia ") + q.FieldByName(QStringLiteral("DATA_CRIACAO")).AsDateTime().toString(QStringLiteral("dd/MM/yyyy")) +
                       QStringLiteral(" não possui \"Peso Bruto\" informado!"));
        }
    }

    // Weighing tolerance: the difference found is kept even when the run stops afterwards.
    reabre(Q_Pesagem, porRomaneio);
    if (!Q_Pesagem->IsEmpty()) {
        const QVariant idPesagem = Q_Pesagem->FieldByName(QStringLiteral("ID_PESAGEM")).Value();
        reabre(Q_PesoRomaneios, {{QStringLiteral("ID_PESAGEM"), idPesagem}});
        reabre(Q_PesoTipoFrota, {{QStringLiteral("ID_PESAGEM"), idPesagem}});
        rtl::Decimal maximo, minimo;
        // Both limits come from the same place: a fleet type record replaces the general
        // parameters as a pair, even where one of its fields is zero.
        if (!Q_PesoTipoFrota->IsEmpty()) {
            maximo = Q_PesoTipoFrota->FieldByName(QStringLiteral("PESO_MAXIMO_FROTA_BALANCAO")).AsDecimal();
            minimo = Q_PesoTipoFrota->FieldByName(QStringLiteral("PESO_MINIMO_FROTA_BALANCAO")).AsDecimal();
        } else if (Q_Parametros->Active() && !Q_Parametros->IsEmpty()) {
            maximo = Q_Parametros->FieldByName(QStringLiteral("PESO_MAXIMO_BALANCAO")).AsDecimal();
            minimo = Q_Parametros->FieldByName(QStringLiteral("PESO_MINIMO_BALANCAO")).AsDecimal();
        }
        // Weighed net minus shipped weight, so a positive result means the truck was heavier than
        // the load.
        const rtl::Decimal diferenca = Q_Pesagem->FieldByName(QStringLiteral("PESO_LIQUIDO_PESAGEM")).AsDecimal() -
                                       Q_PesoRomaneios->FieldByName(QStringLiteral("PESO_TOTAL_EXPEDIDO")).AsDecimal();
        // The minimum is kept as a positive amount and negated here. With a maximum of 200 and a
        // minimum of 100, +250 and -120 are outside, while +200 and -100 are still inside.
        const bool fora = diferenca > maximo || diferenca < -minimo;
        // A difference within the limits is written as 0, which clears one left by an earlier
        // attempt. For +250 against a maximum of 200 the full 250 is stored, not the 50 in excess.
        RegistraDiferencaPeso(fora ? diferenca.toString().toDouble() : 0.0, idPesagem.toDouble());
    }

    // Weight release.
    {
        // Read after the difference was written above, so the decision rests on this run's
        // weighing. The release screen opens for a difference other than zero while both the
        // releasing user and the justification are missing; either one of them is enough to skip
        // it.
        Sql consulta(QString::fromUtf8(kFaturar_LiberacaoPeso));
        auto& q = consulta.Bind("SEQUENCIAL_ROMANEIO", (long long)romaneio).Open();
        if (!q.IsEmpty() && !q.FieldByName(QStringLiteral("DIFERENCA_PESO")).AsDecimal().isZero() &&
            !q.FieldByName(QStringLiteral("ID_PESAGEM")).IsNull() && q.FieldByName(QStringLiteral("USUARIO_LIBERACAO_PESO")).IsNull() &&
            q.FieldByName(QStringLiteral("JUSTIFICATIVA_LIBERACAO_PESO")).IsNull()) {
            // Opened again because the difference was written after the first opening.
            reabre(Q_Pesagem, porRomaneio);
            F_VerificaPeso = Form::Create<TF_VerificaPeso>(nullptr);
            QPointer<TF_VerificaPeso> tela(F_VerificaPeso.get());
            rtl::ScopeExit libera{[&tela] {
                if (tela) tela->Free();
            }};
            // The release screen works on this screen's own queries. It is freed at the end of
            // this block while the queries stay, as the run goes on using them.
            tela->Q_Pesagem = Q_Pesagem;
            tela->Q_PesoRomaneios = Q_PesoRomaneios;
            tela->Q_PesoTipoFrota = Q_PesoTipoFrota;
            tela->Q_Parametros = Q_Parametros;
            // Leaving the screen with any other result ends the run; the difference registered
            // above stays stored.
            if (tela->ShowModal() != mrOk) rtl::Abort();
        }
    }

    // Pending orders only: nothing to bill, and that is no refusal.
    {
        Sql consulta(QString::fromUtf8(kFaturar_PedidosPendentes));
        auto& q = consulta.Bind("SEQUENCIAL_ROMANEIO", (long long)romaneio).Open();
        // With 4 orders of which 4 are pending the run ends here; with 3 pending it goes on to
        // bill. A count of 0 for both is equal too and ends the same way.
        if (q.FieldByName(QStringLiteral("PEDIDOS")).AsInteger() == q.FieldByName(QStringLiteral("PENDENTES")).AsInteger()) {
            avisoFaturar(QStringLiteral("Todos os pedidos deste romaneio estão com a situação Pendente. \nPara faturar é necessário que haja "
                                 "pelo menos um pedido Aprovado."));
            return;
        }
    }

    // The last way out before the billing procedures run. It is a plain return, so b_faturarClick
    // still does its closing steps.
    if (MessageDlg(QStringLiteral("Confirma a geração do Faturamento ?"), MsgDlgType::mtInformation, mbYes | mbNo) != mrYes) return;

    // Opened here in any case, since the freight check above opens it just when its parameter is
    // on. The test below and the one after the commit both read DISTRIBUIR from it.
    reabre(Q_ValidaRomaneio, porRomaneio);
    const bool passoMarchant =
        frigorifico && (marchant || distribuirLista ||
                        Q_ValidaRomaneio->FieldByName(QStringLiteral("DISTRIBUIR")).AsString() == QLatin1String("C"));
    // The run makes the butcher notes itself (distribution by quantity), or they are made by hand
    // on the note screen; either way the billing procedure leaves those orders without a note.
    const bool notasMarchant = passoMarchant && distribuicaoMarchant == QLatin1String("A");
    const bool notasTela = passoMarchant && !notasMarchant;

    Database& db = Database::byName(QStringLiteral("Data_Base"));
    // A transaction that is already open is joined, not nested, so the commit or rollback below
    // settles that earlier work as well.
    if (!db.inTransaction()) db.startTransaction();
    // The time part is fixed at midnight, so the procedures receive the chosen day and not the
    // moment of the click.
    const QDateTime data(dataFaturamentoEscolhida(), QTime(0, 0));
    try {
        if (parametroInteiro(QStringLiteral("INCLUIR_LINHA_DIGITAVEL_DANFE")) == 1)
            mostraProgresso(LblMensagem, QStringLiteral("Gerando o Faturamento..."));
        // The two flags tell the procedure who will make the butcher notes. The other branch takes
        // just the load number, so the chosen date does not reach it from here.
        if (frigorifico)
            Sql(QString::fromUtf8(kFaturar_FaturamentoMestre),
                    {{QStringLiteral("seq_romaneio"), romaneio}, {QStringLiteral("data"), data},
                     {QStringLiteral("notas_distribuicao"), notasMarchant}, {QStringLiteral("notas_tela"), notasTela}}).Exec();
        else
            Sql(QString::fromUtf8(kFaturar_Faturamento),
                    {{QStringLiteral("seq_romaneio"), romaneio}}).Exec();

        // Must stay before the numbering, so that the butcher notes are there to be numbered along
        // with the others.
        if (notasMarchant) {
            distribuido = true;
            Sql(QString::fromUtf8(kFaturar_GeraNotaMarchant),
                    {{QStringLiteral("sequencial_romaneio"), romaneio}, {QStringLiteral("data"), data}}).Exec();
        }
        // Every note of the run is written: only now their numbers, which queue the run behind
        // the other billings of the same series until it commits.
        Sql(QString::fromUtf8(kFaturar_NumeraNotas), {{QStringLiteral("seq_romaneio"), romaneio}}).Exec();
        // The titles are updated once the notes have their numbers. The butcher titles have a
        // statement of their own, run when this run made those notes.
        Q_Atualiza_Nr_Titulo->ParamByName(QStringLiteral("ROMANEIO")).setAsInteger(romaneio);
        Q_Atualiza_Nr_Titulo->ExecSQL();
        if (notasMarchant) {
            Q_Atualiza_Nr_Titulo_Marchant->ParamByName(QStringLiteral("ROMANEIO")).setAsInteger(romaneio);
            Q_Atualiza_Nr_Titulo_Marchant->ExecSQL();
        }
        if (notasTela) {
            // Answering "No" does not end the run: the remaining steps go on and the goods without
            // a note are reported after the commit.
            distribuido = MessageDlg(QStringLiteral("Deseja distribuir?"), MsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes;
            // The screen commits what the run has done so far with its first note; leaving it
            // without notes undoes the billing, and the run ends there.
            if (distribuido &&
                ScreenRegistry::Open(velmo::telas::kGeraNotaSaida, this,
                                     velmo::telas::GeraNotasRomaneio{Q_Romaneio, dataFaturamentoEscolhida()}) &&
                Sql(QString::fromUtf8(kFaturar_FaturamentoDesfeito), {{QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio}})
                        .Value()
                        .toInt() == 1) {
                // The screen may have closed the transaction already. If one is still open it is
                // committed, because the undoing itself has to be kept, and the return skips the
                // rollback.
                if (db.inTransaction()) db.commit();
                LblMensagem->setVisible(false);
                Q_Romaneio->Close();
                Q_Romaneio->Open();
                return;
            }
        }

        // Still inside the transaction, so a failure here takes the rollback path like the billing
        // steps before it.
        if (GeraMDFeAutomatico(double(codigoEmpresa))) {
            if (frigorifico)
                Sql(QString::fromUtf8(kFaturar_MdfeMestre),
                        {{QStringLiteral("seq_romaneio"), romaneio}}).Exec();
            else
                Sql(QString::fromUtf8(kFaturar_Mdfe),
                        {{QStringLiteral("seq_romaneio"), romaneio}}).Exec();
        }

        // Slips and typing lines: the slip service and the typing-line block commit what is done so
        // far, so they come after every step that can still fail but the webhook, and draw the slips
        // of the renumbered titles, the butcher notes' too.
        if (geraBoletos) {
            mostraProgresso(LblMensagem, QStringLiteral("Atualizando Linha Digitável..."));
            mostraProgresso(LblMensagem, QStringLiteral("Gerando Boleto para os Títulos do Romaneio %1 ...").arg(romaneio));
            // The flag asks the slip service for the typing line. A service that reports failure
            // raises an exception in there, which reaches the catch below.
            GeraBoletosRomaneio(true, double(romaneio));
            Sql(QString::fromUtf8(kFaturar_LinhaDigitavel),
                           {{QStringLiteral("p_sequencial_romaneio"), romaneio}, {QStringLiteral("p_codigo_empresa"), codigoEmpresa}}).Exec();
            // Makes the typing lines permanent before the webhook is called, so an error in that
            // call no longer takes them back.
            db.commitWork();
        }
        // Comes last because a message sent to another system cannot be rolled back. Its error
        // still leaves through the catch below.
        EnviaReclassificacaoWebhook(QString::number(romaneio), QStringLiteral("I"));
        // Tested first because the slip step may have left no transaction open.
        if (db.inTransaction()) db.commit();
    } catch (...) {
        // This clause also takes an Abort, so a silent stop undoes the open work just like an
        // error. The exception is passed on afterwards, which keeps b_faturarClick from going on
        // to its closing steps.
        if (db.inTransaction()) db.rollback();
        LblMensagem->setVisible(false);
        throw;
    }
    // Goods of the butcher orders still without a note (left on the distribution screen, or not
    // distributed yet) are said, not passed over as a finished billing.
    if (notasTela && RestamProdutosSemNota(romaneio, Q_ValidaRomaneio->FieldByName(QStringLiteral("DISTRIBUIR")).AsString() == QLatin1String("C"))) {
        LblMensagem->setVisible(false);
        MessageDlg(QStringLiteral("Atenção! Restam produtos do romaneio %1 sem nota fiscal. Utilize \"Distribuir\" para gerar as notas que faltam.")
                       .arg(romaneio),
                   MsgDlgType::mtWarning, mbOK);
        Q_Romaneio->Close();
        Q_Romaneio->Open();
        return;
    }
    LblMensagem->setText(QStringLiteral("Processamento Concluído!"));
    MessageDlg(QStringLiteral("Processamento Concluído!"), MsgDlgType::mtInformation, mbOK);
    LblMensagem->setVisible(false);
    // Reopened because the run changed the load in the database and the open record still holds
    // the values from before.
    Q_Romaneio->Close();
    Q_Romaneio->Open();
}

// ---- early billing -----------------------------------------------------------------------

void TF_Faturamento::faturamentoAntecipado() {
    // Taken before the form opens, because the form shares Q_Romaneio and could move it to another
    // record.
    const long long romaneio = Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger();
    auto* tela = Form::Create<TF_FaturamentoAntecipadoContainer>(this);
    QPointer<TF_FaturamentoAntecipadoContainer> guarda(tela);
    rtl::ScopeExit libera{[&guarda] {
        if (guarda) guarda->Free();
    }};
    tela->Q_Romaneio = Q_Romaneio;
    tela->Q_Empresa = Q_Empresa;
    // A cancelled form has changed nothing here, so the method leaves without executing the
    // billing or reopening the load.
    if (tela->ShowModal() != mrOk) return;
    // Confirming without a note number bills nothing: zero or less shows the error and goes on to
    // reopen the load.
    if (!(tela->SequencialNotaFiscalAntecipada > 0)) {
        MessageDlg(QStringLiteral("ATENÇÃO! Nota Fiscal Antecipada não informada. O Faturamento será abortado."), MsgDlgType::mtError, mbOK);
    } else {
        Sql(QString::fromUtf8(kFaturar_FaturamentoAntecipado),
                {{QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio},
                 {QStringLiteral("NOTA_ANTECIPADA"), (long long)tela->SequencialNotaFiscalAntecipada}}).Exec();
    }
    Q_Romaneio->Close();
    Q_Romaneio->Open();
}

// ---- helpers -----------------------------------------------------------------------------

int TF_Faturamento::UtilizaICMSSTRet(double ARomaneio) {
    // A missing value converts to 0, which b_faturarClick takes as no item with this tax.
    return int(Sql(QString::fromUtf8(kFaturar_UtilizaICMSSTRet),
                     {{QStringLiteral("ROMANEIO"), (long long)ARomaneio}}).Value()
                   .toLongLong());
}

// Stops at the first material without enough quantity, so a single one is enough for false. A load
// for which the query returns no rows gives true.
bool TF_Faturamento::VerificaICMSRetido(double ASequencial) {
    Sql consulta(QString::fromUtf8(kFaturar_VerificaICMSRetido));
    auto& q = consulta.Bind("ROMANEIO", (long long)ASequencial).Open();
    for (q.First(); !q.Eof(); q.Next())
        if (!ExisteQtdSuficiente(empresa, q.FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsString(),
                                 q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat()))
            return false;
    return true;
}

// The comparison with the wanted quantity is made in the query, which receives it as QTD. No value
// or a zero converts to false and counts as not enough.
bool TF_Faturamento::ExisteQtdSuficiente(double AEmpresa, const QString& AMaterial, double AQtd) {
    const QVariant soma = Sql(QString::fromUtf8(kFaturar_ExisteQtdSuficiente),
                                {{QStringLiteral("QTD"), AQtd}, {QStringLiteral("EMPRESA"), (long long)AEmpresa},
                                 {QStringLiteral("MATERIAL"), AMaterial}}).Value();
    return soma.toBool();
}

void TF_Faturamento::GeraLogVelmo(double sequencial) {
    if (velmo::RetornaConfig(QStringLiteral("ativa_log_auditoria")).toInt() != 0) return;
    Q_Log_Velmo->ParamByName(QStringLiteral("FORM")).setValue(QStringLiteral("F_Faturamento"));
    Q_Log_Velmo->ParamByName(QStringLiteral("ACTION")).setValue(QStringLiteral("Insert"));
    Q_Log_Velmo->ParamByName(QStringLiteral("OBSERVACAO"))
        .setValue(QStringLiteral("SEQUENCIAL_ROMANEIO %1 - ICMS-ST Retido Anteriormente não foi gerado para alguns itens porque não foi "
                                 "encontrado quantidade suficiente de alguns produtos nas Notas de Entrada.")
                      .arg((long long)sequencial));
    // These columns have no value in this kind of entry. They are set to null on each call because
    // the query object is reused and would otherwise keep what was bound before.
    for (const char* c : {"CAMPO", "VALOR_ANTERIOR", "VALOR_ATUAL"}) Q_Log_Velmo->ParamByName(QLatin1String(c)).setValue(QVariant());
    Q_Log_Velmo->ExecSQL();
}

// Commits on its own, which is how the difference survives a refusal later in the run. It must
// stay ahead of the billing transaction: called inside it, the commit would make half a billing
// permanent.
void TF_Faturamento::RegistraDiferencaPeso(double diferenca, double idPesagem) {
    Sql(QString::fromUtf8(kFaturar_RegistraDiferencaPeso),
            {{QStringLiteral("diferenca"), diferenca}, {QStringLiteral("id_pesagem"), (long long)idPesagem}}).Exec();
    Database::byName(QStringLiteral("Data_Base")).commitWork();
}

// Each row names a print routine in COMANDO, found by name at run time. The files go to the
// temporary directory handed to the query.
void TF_Faturamento::GeraArquivosExportacaoPedido(double romaneio) {
    Sql consulta(QString::fromUtf8(kFaturar_GeraArquivosExportacaoPedido));
    auto& q = consulta.Bind("DIRETORIO", QDir::tempPath()).Bind("ROMANEIO", (long long)romaneio).Open();
    for (q.First(); !q.Eof(); q.Next()) {
        try {
            const velmo::RotinaImpressao& rotina = velmo::LocalizaRotinaImpressao(q.FieldByName(QStringLiteral("COMANDO")).AsString());
            // The argument form is checked before the cast below, since calling a function through
            // a pointer of the wrong signature is undefined behaviour. A mismatch is reported like
            // a routine that could not be loaded.
            if (rotina.forma != velmo::FormaArgumentos::A) throw velmo::ErroCarregandoDll();
            // The routine expects the address of a query pointer and gets the one this loop has
            // placed on the current row.
            Query* posicionada = &q;
            reinterpret_cast<velmo::ExportFormaA>(rotina.funcao)(&posicionada);
        } catch (const velmo::ErroCarregandoDll&) {
            // Caught inside the loop, so one routine that cannot be loaded does not stop the rows
            // after it. Other errors leave the method and are shown by b_faturarClick.
            MessageDlg(QStringLiteral("Não foi possível gerar os arquivos de Exportação de Pedido!"), MsgDlgType::mtError, mbOK);
        }
    }
}

void TF_Faturamento::ExcluiEnvioArquivoPendente(double romaneio) {
    Sql(QString::fromUtf8(kFaturar_ExcluiEnvioArquivoPendente),
            {{QStringLiteral("ROMANEIO"), (long long)romaneio}}).Exec();
}

// Fills the shared lists 7 (note ids) and 9 (exit note numbers), opens the financial documents and
// then calls the slip service. The factories are used without a test, so the caller must have
// checked ImpressaoBoletoDisponivel() first, as faturar() does.
void TF_Faturamento::GeraBoletosRomaneio(bool somenteLinhaDigitavel, double romaneio) {
    Q_Notas->Close();
    Q_Notas->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsInteger((long long)romaneio);
    Q_Notas->Open();
    // The lists are emptied on the way out, also after an error. Exceptions are swallowed because
    // this may run while another one is unwinding, and a second one leaving it would end the
    // program.
    rtl::ScopeExit limpa{[] {
        try {
            velmo::LimpaClausulaIn(7);
            velmo::LimpaClausulaIn(9);
        } catch (...) {
        }
    }};
    // Also emptied before filling, so entries left by other work do not mix with the notes of this
    // load.
    velmo::LimpaClausulaIn(7);
    velmo::LimpaClausulaIn(9);
    QList<long long> ids, sequenciais;
    for (Q_Notas->First(); !Q_Notas->Eof(); Q_Notas->Next()) {
        // A note without an id still goes into the second list. Of 5 notes with 2 lacking an id,
        // list 7 gets 3 entries and list 9 gets 5, and the count below is 3.
        if (!Q_Notas->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).IsNull())
            ids << Q_Notas->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
        sequenciais << Q_Notas->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger();
    }
    velmo::InsereClausulaInNumeros(7, ids);
    velmo::InsereClausulaInNumeros(9, sequenciais);
    const int notas = int(ids.size());
    Q_Documentos_Financeiros->Close();
    // Opened after both lists are filled and without parameters set here; keep this order.
    Q_Documentos_Financeiros->Open();
    std::unique_ptr<TF_eDocImpressaoBoleto> boletos = fabricaImpressaoBoleto()();
    boletos->Faturamento = 1;
    boletos->Empresa = Q_Documentos_Financeiros->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    if (notas > 0) {
        // Nothing here reads this object, but it has to stay alive until the service call below
        // has finished, so it is held for the whole block.
        std::unique_ptr<TF_eDoc> painel = fabricaEDoc()();
        // Notes without titles have no slip to approve: the service is not called for them.
        if (!Q_Documentos_Financeiros->IsEmpty() && BoletosHomologados() &&
            !boletos->GerenciarGeracaoBoleto(TOperacaoBoleto::opVisualizar, false, somenteLinhaDigitavel))
            throw rtl::Exception(QStringLiteral("Não foi possível gerar os boletos dos títulos do Romaneio %1!").arg((long long)romaneio));
    }
}

// The loop ends at the first account that is not approved. With no rows the result stays true.
bool TF_Faturamento::BoletosHomologados() {
    Sql consulta(QString::fromUtf8(kFaturar_BoletosHomologados));
    auto& q = consulta.Open();
    bool homologado = true;
    for (q.First(); !q.Eof() && homologado; q.Next())
        homologado = velmo::VerificaHomologacaoBoleto(q.FieldByName(QStringLiteral("CONTA")).AsString(), true,
                                                      q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsInteger(),
                                                      q.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsInteger());
    return homologado;
}

// What counts is whether the query returns a value at all; the value itself is not looked at.
bool TF_Faturamento::PossuiReclassificacao(double romaneio) {
    return Sql(QString::fromUtf8(kFaturar_PossuiReclassificacao),
                        {{QStringLiteral("ROMANEIO"), (long long)romaneio}}).Value()
        .isValid();
}

void TF_Faturamento::EnviaReclassificacaoWebhook(const QString& romaneio, const QString& operacao) {
    // The namespace is spelled out because the method has the same name as the free function and
    // would otherwise call itself.
    billing::EnviaReclassificacaoWebhook(romaneio, operacao);
}

// Does nothing when the load has no reclassification or the feature is switched off. Past those
// two tests, a failure reaches the caller as an exception, which in faturar() leads to the catch
// of the run.
void EnviaReclassificacaoWebhook(const QString& romaneio, const QString& operacao) {
    if (!Sql(QString::fromUtf8(kFaturar_PossuiReclassificacao), {{QStringLiteral("ROMANEIO"), romaneio.toLongLong()}}).Value().isValid() ||
        !velmo::RecursoApiHabilitado(QStringLiteral("QuorvaneWebhooks"), QStringLiteral("Reclassificacao")))
        return;
    try {
        // faturar() has tested this already; it is repeated because this function can also be
        // called without that run.
        if (!ReclassificacaoDisponivel())
            throw rtl::Exception(QStringLiteral("O envio da reclassificação de produtos ao WebHooks não está disponível nesta versão."));
        std::unique_ptr<TReclassificacao> Reclassificacao = fabricaReclassificacao()();
        const QString resposta = Reclassificacao->Post_Reclassificacao(romaneio, operacao, QStringLiteral("FAT"), QStringLiteral("N"));
        // Any reply other than "OK" is treated as the error text. It is thrown inside the try so
        // that the last clause adds its prefix: "timeout" becomes the communication error message
        // followed by "timeout".
        if (resposta != QLatin1String("OK")) throw rtl::Exception(resposta);
    } catch (const rtl::EAbort&) {
        // An Abort is passed on as it is, because wrapping it would turn a silent stop into a
        // visible error.
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(QStringLiteral("Erro ao comunicar com o WebHooks \r") + QString::fromUtf8(e.what()));
    }
}

bool TF_Faturamento::GeraMDFeAutomatico(double codigoEmpresa) {
    const QVariant v = Sql(QString::fromUtf8(kFaturar_GeraMDFeAutomatico),
                             {{QStringLiteral("EMPRESA"), (long long)codigoEmpresa}}).Value();
    // Just the value 1 turns the automatic step on; no row, a null or another number leaves it
    // off.
    return v.isValid() && !v.isNull() && v.toInt() == 1;
}

}  // namespace billing
