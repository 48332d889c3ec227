// The recipients named inside each NF-e the server panel sends, the e-mail sent again for
// selected notes, the observation editor of a note in typing and the notes' conference report.
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocObservacao_Abertura.h"
#include "edoc/U_eDoc_Nativo_TX2.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/print/Report.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace edoc {

using platform::db::Query;
using namespace platform::ui;

namespace {


// A part of the conference report read again for the note it prints.
void reabreDaNota(Query& q, Query& notas) {
    q.Close();
    q.ParamByName(QStringLiteral("NOTA")).setAsInteger(notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger());
    q.Open();
}

}  // namespace

TX2NFe::Emails TF_eDoc::buscarEmailsNota(long long id_nota) { return TX2NFe(lblAmbiente->Caption(), this).carregarEmailsNota(id_nota); }

void TF_eDoc::incluirEmailsNFe(TNFe& nota) { TX2NFe(lblAmbiente->Caption(), this).adicionarEmailTX2NFe(nota.NFe, nota.id_nota); }

void TF_eDoc::incluirEmailsNFSe(TNFe& nota) { TX2NFe(lblAmbiente->Caption(), this).adicionarEmailTX2NFSe(nota); }

void TF_eDoc::verificaSelecaoReenviarEmail(Query& selecao) {
    QStringList recusadas;
    int notas = 0;
    if (selecao.Active())
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            ++notas;
            const QString s = selecao.FieldByName(QStringLiteral("SITUACAO")).AsString().left(1);
            if (s != QLatin1String("A") && s != QLatin1String("C"))
                recusadas << selecao.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
        }
    if (!recusadas.isEmpty())
        platform::ui::Recusa(QStringLiteral("Para a(s) nota(s) ") + recusadas.join(u',') +
                    QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de notas fiscais "
                                   "Autorizadas ou Canceladas! "));
    if (notas == 0) platform::ui::Recusa(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
}

void TF_eDoc::gerenciaReenvioemails(Query& selecao) {
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        enviarEmailNFe(selecao.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), selecao.FieldByName(QStringLiteral("NOME_DEST")).AsString(),
                       selecao.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(),
                       selecao.FieldByName(QStringLiteral("ID_ENTIDADE_DEST")).AsInteger());
}

void TF_eDoc::verificaSelecaoObservacoes(Query& selecao) {
    int notas = 0, naoDigitacao = 0, canceladas = 0;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        ++notas;
        const QString s = selecao.FieldByName(QStringLiteral("SITUACAO")).AsString();
        if (s != QLatin1String("D")) ++naoDigitacao;
        if (s == QLatin1String("C")) ++canceladas;
    }
    if (notas == 0) platform::ui::Recusa(QStringLiteral("Selecione uma nota para prosseguir!"));
    if (naoDigitacao > 0 && canceladas == 0)
        platform::ui::Recusa(QStringLiteral("Somente é permitido alterar observações de notas fiscais em digitaçao!"));
    selecao.First();
}

void TF_eDoc::gerenciaObservacoes(Query&) {}

void TF_eDoc::observacoes() {
    // 1.
    Query& selecao = *selecionarNFe();
    verificaSelecaoObservacoes(selecao);
    // 2.
    Q_Observacoes->Close();
    Q_Observacoes->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).setValue(selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value());
    Q_Observacoes->ParamByName(QStringLiteral("ID_CTE")).setValue(QVariant());
    Q_Observacoes->ParamByName(QStringLiteral("ID_MDFE")).setValue(QVariant());
    Q_Observacoes->Open();
    // 3.
    AberturaObservacao abertura;
    abertura.situacao = selecao.FieldByName(QStringLiteral("SITUACAO")).AsString();
    abertura.tipo = Q_Observacoes->FieldByName(QStringLiteral("TIPO")).AsString();
    abertura.database = &platform::db::Database::byName(QStringLiteral("Data_Base"));
    abertura.dsObservacoes = DS_Observacoes;
    abertura.telaEdoc = this;
    ScreenRegistry::Open(QStringLiteral("TF_eDocObservacao"), this, abertura);
}

void TF_eDoc::montaConferencia() {
    using platform::print::BandaRelatorio;
    Relatorio = new platform::print::Relatorio(this);
    velmo::MontaRelatorioConferencia(*Relatorio, DanfeConferencia, {});
    Relatorio->BeforePrint = [this](platform::print::Relatorio& r) { RelatorioBeforePrint(r); };
    Relatorio->banda(QStringLiteral("ppDetailBand2"))->BeforePrint = [this](BandaRelatorio&) { ppDetailBand2BeforePrint(); };
    Relatorio->banda(QStringLiteral("ppGroupHeaderBand2"))->BeforePrint = [this](BandaRelatorio&) { ppGroupHeaderBand2BeforePrint(); };
}

void TF_eDoc::RelatorioBeforePrint(platform::print::Relatorio& r) {
    if (!logoConferenciaLido_)
        if (platform::print::BandaRelatorio* cab = r.banda(platform::print::TipoBanda::CabecalhoPagina))
            if (platform::print::ElementoRelatorio* logo = cab->elemento(QStringLiteral("ppImage2"))) {
                logoConferenciaLido_ = true;
                try {
                    logo->imagem = velmo::RetornaLogotipo();
                } catch (const std::exception&) {
                    logo->imagem = QImage();
                }
                logo->visivel = !logo->imagem.isNull();
            }
    Q_DanfeConferencia->Close();
    Q_DanfeConferencia->Open();
}

void TF_eDoc::ppDetailBand2BeforePrint() { reabreDaNota(*Q_DanfeConferenciaItem, *Q_DanfeConferencia); }

void TF_eDoc::ppGroupHeaderBand2BeforePrint() { reabreDaNota(*Q_DanfeConferenciaFatura, *Q_DanfeConferencia); }

}  // namespace edoc
