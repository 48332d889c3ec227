// Merging billed loads: the checks of the ticked loads and the hand-over to the merge dialog.
#include <QPointer>

#include <iterator>

#include "billing/U_Faturamento.h"
#include "billing/U_Faturamento_Agrupar_Romaneios.h"
#include "frame/U_VELMO.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"

namespace billing {

using namespace platform::ui;
using platform::db::FieldType;

namespace {

// Does not come back to its caller: Abort raises the silent exception that ends the running
// action. The checks in b_AgruparClick rely on this and have no return after a refusal.
void recusa(const QString& texto) {
    MessageDlg(texto, MsgDlgType::mtWarning, mbOK);
    rtl::Abort();
}

const QString kDevem = QStringLiteral("Para continuar todos os romaneios selecionados devem ");

}  // namespace

// Creates the button and the in-memory table that carries the accepted loads to the merge dialog.
// Both must exist before b_AgruparClick can run.
void TF_Faturamento::montaAgrupar() {
    b_Agrupar = new SpeedButton(pnlBotoesFuncoes, QStringLiteral("b_Agrupar"), QStringLiteral("&Agrupar"));
    b_Agrupar->setToolTip(QStringLiteral("Agrupar Romaneios"));
    b_Agrupar->setGeometry(398, 2, 80, 26);
    b_Agrupar->OnClick = [this](QObject* s) { b_AgruparClick(s); };

    Q_AgruparRomaneios = new platform::db::MemTable(this);
    Q_AgruparRomaneios->setObjectName(QStringLiteral("Q_AgruparRomaneios"));
    // b_AgruparClick fills these fields by name from Q_Romaneio, so a field added here must also
    // exist in that list.
    Q_AgruparRomaneios->AddFieldDef(QStringLiteral("SEQUENCIAL_ROMANEIO"), FieldType::LargeInt);
    Q_AgruparRomaneios->AddFieldDef(QStringLiteral("CODIGO_EMPRESA"), FieldType::LargeInt);
    Q_AgruparRomaneios->AddFieldDef(QStringLiteral("DATA_ROMANEIO"), FieldType::DateTime);
    Q_AgruparRomaneios->AddFieldDef(QStringLiteral("PEDIDOS"), FieldType::LargeInt);
    Q_AgruparRomaneios->AddFieldDef(QStringLiteral("NOTAS_FISCAIS"), FieldType::LargeInt);
    Q_AgruparRomaneios->AddFieldDef(QStringLiteral("PLACA_VEICULO"), FieldType::String, 10);
    Q_AgruparRomaneios->AddFieldDef(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), FieldType::LargeInt);
    Q_AgruparRomaneios->AddFieldDef(QStringLiteral("RAZAO_SOCIAL"), FieldType::String, 100);
    ds_AgruparRomaneios = new DataSource(this, QStringLiteral("ds_AgruparRomaneios"), Q_AgruparRomaneios);
}

// Works in two passes over the ticked loads: the first checks them and collects the accepted keys,
// the second writes those keys to the selection and copies their rows for the dialog. The merge
// itself happens in the dialog, after its own confirmation.
void TF_Faturamento::b_AgruparClick(QObject*) {
    if (ContaRomaneiosSelecionados() == 0) recusa(QStringLiteral("Selecione um romaneio para continuar."));
    if (MessageDlg(QStringLiteral("Deseja agrupar os romaneios? Esse processo não poderá ser desfeito."), MsgDlgType::mtConfirmation,
                   mbYes | mbNo) != mrYes)
        return;

    // Every ticked load passes every check before anything is written.
    const QString s = QStringLiteral("SEQUENCIAL_ROMANEIO");
    // Keys are collected, not row positions, because the checks below move the dataset with
    // Locate.
    std::vector<QVariant> marcados;
    for (int r = 0; r < cxGrid1DBTableView1->ViewRowCount(); ++r)
        if (cxGrid1DBTableView1->ViewText(r, QStringLiteral("SELECAO_EDOC")) == QLatin1String("1"))
            marcados.push_back(cxGrid1DBTableView1->ViewValue(r, s));
    struct Igual {
        const char* campo;
        QString recusa;
    };
    // Fields that must be equal across the loads, with the refusal for each. The order matters to
    // the user: when a load differs in several fields, the first one listed gives the message.
    const Igual iguais[] = {
        {"CODIGO_EMPRESA", kDevem + QStringLiteral("ser da mesma \"Empresa\".")},
        {"DATA_ROMANEIO", kDevem + QStringLiteral("ser da mesma \"Data\".")},
        {"DATA_FATURAMENTO", kDevem + QStringLiteral("ser da mesma \"Data Faturamento\".")},
        {"PLACA_VEICULO", kDevem + QStringLiteral("ter a mesma \"Placa\".")},
        {"CODIGO_VEICULO", kDevem + QStringLiteral("ter o mesmo \"Veículo\".")},
        {"SEQUENCIAL_TRANSPORTADORA", kDevem + QStringLiteral("ser a mesma \"Transportadora\".")},
        {"CODIGO_MOTORISTA", kDevem + QStringLiteral("o mesmo \"Motorista\".")},
    };
    std::vector<QVariant> aceitos;
    {
        platform::db::ControlsOff off{*Q_Romaneio, platform::db::ControlsOff::KeepRecord};
        QStringList referencia;
        for (const QVariant& chave : marcados) {
            // A ticked load that the list no longer holds is passed over and stays out of aceitos,
            // so it is not merged.
            if (!Q_Romaneio->Locate(s, chave)) continue;
            auto texto = [this](const char* campo) { return Q_Romaneio->FieldByName(QString::fromLatin1(campo)).AsString(); };
            // The first load found sets the reference and is then compared with itself, which
            // passes. With plates A, A and B, the second load passes and the third is refused with
            // the "Placa" message. Values are compared as text, so two blank fields count as
            // equal.
            if (referencia.isEmpty())
                for (const Igual& i : iguais) referencia << texto(i.campo);
            for (size_t k = 0; k < std::size(iguais); ++k)
                if (texto(iguais[k].campo) != referencia[int(k)]) recusa(iguais[k].recusa);
            if (texto("TIPO_ROMANEIO") != QLatin1String("I")) recusa(kDevem + QStringLiteral("estar \"Faturados\" e \"Autorizados\"."));
            // Loads tied to an MDF-e, placed under a master load or being a master themselves are
            // refused here and in the two checks that follow.
            if (!texto("ID_MDFE").isEmpty()) recusa(QStringLiteral("Para continuar nenhum romaneio selecionado pode ter MDF-e relacionado."));
            if (!texto("SEQUENCIAL_ROMANEIO_MESTRE").isEmpty())
                recusa(QStringLiteral("Para continuar nenhum romaneio selecionado pode ter \"Romaneio Mestre\"."));
            if (texto("RM") == QLatin1String("1"))
                recusa(QStringLiteral("Para continuar nenhum romaneio selecionado pode ser um \"Romaneio Mestre\"."));
            // Reached once the load has passed all the checks; a refusal has already left the
            // method, with the selection and the table untouched.
            aceitos.push_back(chave);
        }
    }

    acaoComTela([&] {
        // The merge statement takes no parameters and works on whatever is under selection key 14,
        // so keys left from an earlier run would be merged as well if they were not cleared first.
        velmo::LimpaClausulaIn(14);
        {
            QList<long long> chaves;
            for (const QVariant& chave : aceitos) chaves << chave.toLongLong();
            velmo::InsereClausulaInNumeros(14, chaves);
        }
        Q_AgruparRomaneios->Close();
        // The table lives as long as the screen, so the rows of an earlier merge have to go before
        // the new ones are added.
        Q_AgruparRomaneios->EmptyTable();
        Q_AgruparRomaneios->Open();
        {
            platform::db::ControlsOff off{*Q_Romaneio, platform::db::ControlsOff::KeepRecord};
            for (const QVariant& chave : aceitos) {
                Q_Romaneio->Locate(s, chave);
                Q_AgruparRomaneios->Append();
                // Driven by the fields of the target table, so a new field definition in
                // montaAgrupar is copied without a change here.
                for (int c = 0; c < Q_AgruparRomaneios->FieldCount(); ++c) {
                    platform::db::Field& f = Q_AgruparRomaneios->Fields(c);
                    f.SetValue(Q_Romaneio->FieldByName(f.FieldName()).Value());
                }
                Q_AgruparRomaneios->Post();
            }
        }
        // The QPointer turns null if the dialog is deleted while it runs, so the cleanup below
        // frees it just when it still exists, also when ShowModal throws.
        QPointer<TF_Faturamento_Agrupar_Romaneios> tela(Form::Create<TF_Faturamento_Agrupar_Romaneios>(this, ds_AgruparRomaneios));
        rtl::ScopeExit libera{[&tela] {
            if (tela) tela->Free();
        }};
        tela->ShowModal();
        // Runs after a merge and after a cancel alike, since the dialog's result is not looked at.
        LocalizaRomaneio(0);
    });
}

}  // namespace billing
