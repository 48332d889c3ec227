// The list's "&Boleto": slips for every ticked title in one run. A title's failure is written as
// its inconsistency and the run goes on; the list is read again at the end, also after an error.
#include <QSet>
#include <QStringList>

#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "receivables/U_Rel_DivergenciaHomologacao.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_AbaBoleto_SQL.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "slips/U_EdocImpressaoBoleto.h"

namespace receivables {

using namespace platform::ui;
using platform::db::Sql;

namespace {

QString plural(int n) { return n >= 2 ? QStringLiteral("s") : QString(); }

// A ticked title that already has a slip: printed again, with the dialog only the first time.
void reimprime(TF_Titulo_Receber_Novo& l, qint64 titulo) {
    auto* q = l.Q_Titulo_Receber;
    auto* d = l.Detalhe;
    Sql(AbaBoleto_ApagaInconsistencias_SQL, {{"SEQUENCIAL_TITULO_RECEBER", titulo}}).Exec();
    if (q->FieldByName(QStringLiteral("TIPO_COBRANCA")).AsString().trimmed() != QLatin1String("CO")) {
        InsereInconsistencia(titulo, QString::fromUtf8("Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!"));
    } else if (!q->FieldByName(QStringLiteral("DATA_BAIXA")).IsNull()) {
        InsereInconsistencia(titulo, QString::fromUtf8("Não é permitido gerar boleto de títulos liquidados!"));
    } else if (d->vMostrouTelaImpressaoBoleto) {
        std::unique_ptr<slips::TF_eDocImpressaoBoleto> servico(Form::Create<slips::TF_eDocImpressaoBoleto>(&l));
        servico->ImpressaoBoletoPelaTelaTituloReceber = true;
        servico->Empresa = q->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
        const RotasBoletoTitulo rotas = d->RotasBoleto ? *d->RotasBoleto : RotasBoletoTitulo::Padrao();
        const bool visualiza = l.ImprimeVisualiza == QLatin1String("V");
        // The reprint answers false for any failure of its own; the title must not pass as printed.
        if (!rotas.ImprimeBoletoGerado(*servico, titulo, visualiza)) InsereInconsistencia(titulo, BoletoGeradoNaoImpresso(visualiza));
    } else {
        ScreenRegistry::Open(kTituloReceberBoleto, &l, ImprimeBoletoTitulo{titulo, false, l.BoletosNovos > 0, true, &l, d});
        d->vMostrouTelaImpressaoBoleto = true;
    }
}

// What the run could not do, said when it ends: the titles left without a slip and why (the
// column "Gerado" keeps each title's inconsistencies).
void AvisaInconsistencias(const std::vector<qint64>& titulos) {
    QStringList chaves;
    for (const qint64 t : titulos) chaves << QString::number(t);
    platform::db::Sql consulta(AbaBoleto_InconsistenciasDosTitulos_SQL, {{"TITULOS", chaves.join(QLatin1Char(','))}});
    platform::db::Query& q = consulta.Open();
    if (q.IsEmpty()) return;
    constexpr int kLinhas = 10;
    QStringList linhas;
    QSet<qint64> recusados;
    int linhasOcultas = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        recusados.insert(q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger());
        if (linhas.size() == kLinhas) {
            ++linhasOcultas;
            continue;
        }
        const QString numero = q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString().trimmed();
        linhas << QString::fromUtf8("Título ") + (numero.isEmpty() ? q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsString() : numero) +
                      QStringLiteral(": ") + q.FieldByName(QStringLiteral("MENSAGEM")).AsString().trimmed();
    }
    const int n = int(recusados.size());
    QString texto = (n == 1 ? QString::fromUtf8("Não foi possível gerar o boleto de 1 título:")
                            : QString::fromUtf8("Não foi possível gerar o boleto de %1 títulos:").arg(n)) +
                    QStringLiteral("\n\n") + linhas.join(QLatin1Char('\n'));
    if (linhasOcultas > 0) texto += QString::fromUtf8("\n... e mais %1 inconsistência%2.").arg(linhasOcultas).arg(plural(linhasOcultas));
    texto += QString::fromUtf8("\n\nAs inconsistências de cada título ficam na coluna \"Gerado\" da lista.");
    MessageDlg(texto, MsgDlgType::mtWarning, mbOK);
}

}  // namespace

void GeraBoletosTitulosMarcados(TF_Titulo_Receber_Novo& l) {
    auto* q = l.Q_Titulo_Receber;
    auto* d = l.Detalhe;
    if (!q->Active()) return;
    // The ticked titles in the order the grid shows them (the clerk's sorting), each with whether
    // it had a slip when the list was read: only those are looked for again after the new slips.
    std::vector<qint64> marcados;
    std::vector<bool> comBoleto;
    auto* grade = l.view_TituloReceber;
    const int campoBoletos = q->FieldByName(QStringLiteral("QTDE_BOLETOS")).Index();
    for (int r = 0; r < grade->ViewRowCount(); ++r)
        if (grade->ViewValue(r, QStringLiteral("CHECK")).toInt() == 1) {
            marcados.push_back(grade->ViewValue(r, QStringLiteral("CHAVE")).toLongLong());
            const QVariant boletos = q->RecordRaw(grade->RecordOfViewRow(r), campoBoletos);
            comBoleto.push_back(!boletos.isNull() && boletos.toDouble() != 0);
        }
    const int n = int(marcados.size());
    if (n == 0) {
        MessageDlg(QString::fromUtf8("Nenhum título foi selecionado."), MsgDlgType::mtWarning, mbOK);
        return;
    }
    const QString s = plural(n);
    if (MessageDlg(QStringLiteral("Confirma a geração do") + s + QStringLiteral(" boleto") + s + QStringLiteral(" do") + s +
                       QString::fromUtf8(" Título") + s + QStringLiteral(" selecionado") + s + QStringLiteral("?"),
                   MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    q->DisableControls();
    l.BoletosNovos = 0;
    d->vMostrouTelaImpressaoBoleto = false;
    d->vErroHomologacao = false;
    const auto reabre = [&] {
        l.PassandoPelasLinhas = false;
        d->ImpressaoBoletoPelaTelaTituloReceber = false;
        q->Close();
        q->Open();
        q->EnableControls();
    };
    try {
        l.PassandoPelasLinhas = true;
        // Counted with the grid no longer following and the detail's history left alone: the
        // pass over the rows moves nothing a clerk sees.
        for (q->First(); !q->Eof(); q->Next())
            if (q->FieldByName(QStringLiteral("CHECK")).AsInteger() == 1 && q->FieldByName(QStringLiteral("QTDE_BOLETOS")).AsInteger() == 0)
                ++l.BoletosNovos;
        if (l.BoletosNovos > 0) {
            d->ImpressaoBoletoPelaTelaTituloReceber = true;
            d->FormShow(&l);
            d->vErroHomologacao = false;
            d->btnNovoBoletoLote();
            d->ImpressaoBoletoPelaTelaTituloReceber = false;
        }
        d->ImpressaoBoletoPelaTelaTituloReceber = true;
        for (size_t i = 0; i < marcados.size(); ++i) {
            const qint64 chave = marcados[i];
            if (!comBoleto[i] || !q->Locate(QStringLiteral("CHAVE"), chave)) continue;
            if (q->FieldByName(QStringLiteral("CHECK")).AsInteger() != 1 || q->FieldByName(QStringLiteral("QTDE_BOLETOS")).AsInteger() == 0)
                continue;
            try {
                reimprime(l, chave);
            } catch (const rtl::EAbort&) {
                // Refused after its own message: the run goes on.
            } catch (const std::exception& e) {
                // A database error of one title, too, is that title's inconsistency.
                InsereInconsistencia(chave, MensagemDoErro(e));
            }
        }
        if (d->vErroHomologacao) {
            auto* rel = Form::Create<TF_Rel_DivergenciaHomologacao>(nullptr);
            try {
                rel->Pr_ImprimeDivergenciaHomologacao();
            } catch (...) {
                rel->Free();
                throw;
            }
            rel->Free();
        }
    } catch (...) {
        reabre();
        throw;
    }
    reabre();
    AvisaInconsistencias(marcados);
}

}  // namespace receivables
