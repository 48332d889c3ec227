#pragma once
// The shape both panels' manifest actions share: the guard that ticks the selection again after a
// failure, the walk over the selected manifests, the resolve and closing actions and the state
// checks of a cancellation. Each panel supplies its own first steps (the status query, the
// selection check, the buttons) and its own per-manifest work (the kit or the document server).
#include <QString>
#include <QStringList>

#include "edoc/U_PainelEDoc_Base.h"
#include "edoc/U_eDoc_MDFe.h"
#include "frame/U_RetornoSefaz.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace edoc {

// Runs an action over the selection; a failure ticks the selection again first, an abort goes on,
// any other failure is written in red (after an empty line when `linhaAntes`).
template <class P, class Corpo>
void guardarSelecaoMDFe(P& p, platform::db::DataSet& selecao, Corpo&& corpo, bool linhaAntes = false) {
    try {
        corpo();
    } catch (const rtl::EAbort&) {
        remarcarSelecaoMDFe(p, selecao);
        throw;
    } catch (const std::exception& e) {
        remarcarSelecaoMDFe(p, selecao);
        if (linhaAntes) p.exibirLog(QString(), clBlack);
        p.exibirLog(platform::ui::ExceptionMessage(e), clRed);
    }
}

// Each selected manifest's id through `um`, then the selection ticked again.
template <class P, class Um>
void paraCadaMDFe(P& p, platform::db::Query& selecao, Um&& um) {
    for (selecao.First(); !selecao.Eof(); selecao.Next()) um(selecao.FieldByName(QStringLiteral("ID_MDFE")).AsInteger());
    remarcarSelecaoMDFe(p, selecao);
}

// The resolve of the selection, in normal mode only. `antes` runs before the guard and `primeiro`
// inside it; either false ends the action without a word.
template <class P, class Forma, class Antes, class Primeiro>
void resolverSelecaoMDFe(P& p, platform::db::Query& selecao, Forma&& forma, Antes&& antes, Primeiro&& primeiro) {
    p.RichProgresso->clear();
    if (forma().codigo != 1) {
        platform::ui::MessageDlg(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"), platform::ui::MsgDlgType::mtWarning,
                                 platform::ui::mbOK);
        return;
    }
    if (!antes()) return;
    guardarSelecaoMDFe(p, selecao, [&] {
        if (!primeiro()) return;
        paraCadaMDFe(p, selecao, [&](long long id_mdfe) {
            TRetornoManager r;
            resolverMDFe(p, id_mdfe, selecao.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), r);
            p.exibirLog(QString(), clBlack);
        });
    });
}

// The closing of the selection after the question; `emVolta` runs what follows the question
// around its own steps (the document-server panel's buttons disabled meanwhile).
template <class P, class EmVolta>
void encerrarSelecaoMDFe(P& p, EmVolta&& emVolta) {
    if (platform::ui::MessageDlg(QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?"), platform::ui::MsgDlgType::mtConfirmation,
                                 platform::ui::mbYes | platform::ui::mbNo) != platform::ui::mrYes)
        return;
    p.RichProgresso->clear();
    emVolta([&p] {
        platform::db::Query& selecao = selecionarMDFe(p);
        guardarSelecaoMDFe(p, selecao, [&] { encerrarMDFes(p, selecao); }, true);
    });
}

// A manifest the authority has not settled yet: the resolve asks for it again.
inline bool pendenteNoResolveMDFe(const QString& s) {
    return s == QLatin1String("P") || s.isEmpty() || s == QLatin1String("REGISTRADA") || s == QLatin1String("ENVIADA") || s == QLatin1String("REJEITADA");
}

// One answer's line in the progress log: a cancelled manifest, or one in processing in
// contingency, in green by its motive alone; otherwise the code and the motive, in red when in
// processing, typing or denied, in green when authorised or closed.
template <class P>
void exibirLinhaRetornoMDFe(P& p, const TRetornoManager& r) {
    const QString inicio = QStringLiteral("MDFe: ") + r.numero_documento + QStringLiteral(" : Resultado: ");
    const QString& s = r.situacao;
    if (s == QLatin1String("C") || (s == QLatin1String("P") && r.descricaoFormaEmissao == QLatin1String("CONTINGENCIA"))) {
        p.exibirLog(inicio + r.descricaoRetorno, clGreen);
        return;
    }
    TColor cor = clBlack;
    if (s == QLatin1String("P") || s == QLatin1String("D") || s == QLatin1String("G")) cor = clRed;
    else if (s == QLatin1String("A") || s == QLatin1String("E")) cor = clGreen;
    p.exibirLog(inicio + r.codigoRetorno.trimmed() + QStringLiteral("  ") + r.descricaoRetorno, cor);
}

// The cancellation's request and its answer's storing in one transaction, so a refused answer
// stores nothing; `envia` is the panel's own request (the kit or the document server).
template <class P, class Envia>
void cancelarEmTransacaoMDFe(P& p, Envia&& envia) {
    p.exibirLog(QStringLiteral("Configurando Cancelamento..."), clBlack);
    platform::db::EmTransacao(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
        p.exibirLog(QStringLiteral("Carregando dados Cancelamento..."), clBlack);
        p.exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
        envia();
    });
}

// Only authorised or closed manifests are cancelled, and at least one: false after the warning.
inline bool selecaoCancelavelMDFe(platform::db::DataSet& selecao) {
    QStringList fora;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        const QString s = selecao.FieldByName(QStringLiteral("SITUACAO_MDFE")).AsString();
        if (s != QLatin1String("A") && s != QLatin1String("E")) fora << selecao.FieldByName(QStringLiteral("NUMERO_MDFE")).AsString();
    }
    if (!fora.isEmpty()) {
        platform::ui::MessageDlg(QStringLiteral("Não é permitido o cancelamento da(s) MDFe(s) ") + fora.join(u',') +
                                     QStringLiteral(" pois somente é permitido o cancelamento de MDFe Autorizadas! "),
                                 platform::ui::MsgDlgType::mtWarning, platform::ui::mbOK);
        return false;
    }
    if (selecao.IsEmpty()) {
        platform::ui::MessageDlg(QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! "), platform::ui::MsgDlgType::mtWarning, platform::ui::mbOK);
        return false;
    }
    return true;
}

// The manifest's event row must stand authorised before it is cancelled or closed: false after
// the warning.
inline bool eventoAutorizadoMDFe(platform::db::DataSet& evento, const QString& aviso) {
    if (evento.IsEmpty() || evento.FieldByName(QStringLiteral("SITUACAO")).AsString() != QLatin1String("A")) {
        platform::ui::MessageDlg(aviso, platform::ui::MsgDlgType::mtWarning, platform::ui::mbOK);
        return false;
    }
    return true;
}

}  // namespace edoc
