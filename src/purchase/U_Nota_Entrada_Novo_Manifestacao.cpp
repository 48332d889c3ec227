// The supplier-document tab's manifestation: the document server's set-up, the dialog of the
// ticked keys, the events sent through the fiscal kit with their history rows; the history
// screen of the "MDe" cells, and the e-document panel on a purchase note's own NF-e.
#include <QProgressBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>

#include "edoc/IImplementsEdoc.h"
#include "edoc/U_ControleTipoDocumento.h"
#include "edoc/U_PainelEDoc_Comum.h"
#include "edoc/U_eDocFabrica.h"
#include "edoc/U_eDocServidor.h"
#include "frame/U_Marcadores.h"
#include "frame/U_Telas.h"
#include "platform/db/Sql.h"
#include "platform/fiscal/spdCTe.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/ConexaoServidorXml.h"
#include "purchase/DocumentoFornecedorSefaz.h"
#include "purchase/FechamentoNotaEntrada_SQL.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/U_Notas_Destinadas_Mde.h"
#include "purchase/U_Notas_Destinadas_Mde_SQL.h"

namespace purchase {

using namespace platform::ui;
using platform::db::Sql;

namespace {
// The literals are UTF-8 source text; read as Latin-1, the accents of "Manifestação" would come
// out as two wrong characters each.
QString fm(const char* t) { return QString::fromUtf8(t); }
// Windows colour values, red in the low byte.
constexpr int kPreto = 0, kVermelho = 255, kVerde = 32768, kAzul = 16711680, kRoxo = 8388736;
// b_mdeClick holds its batch to this limit, but the refusal text spells out 50 by itself, so the
// two have to change together.
constexpr int kMaximoChaves = 50;

// Finds, depth first, the box layout that holds the widget directly. A layout item that wraps a
// widget has no layout of its own, so the recursion is entered with null and the first test ends
// it. Null also comes back when the holder is not a box layout, for instance a grid, and the
// caller needs another place for its widget then.
QBoxLayout* caixaDe(QLayout* l, QWidget* w) {
    if (!l) return nullptr;
    if (l->indexOf(w) >= 0) return qobject_cast<QBoxLayout*>(l);
    for (int i = 0; i < l->count(); ++i)
        if (QBoxLayout* c = caixaDe(l->itemAt(i)->layout(), w)) return c;
    return nullptr;
}
}  // namespace

// The button goes in before the last item of the column, so whatever closes the column stays at
// its end. With an empty column the index is -1, which Qt takes as "append".
void TF_Nota_Entrada_Novo::criaBotaoManifestacao(QVBoxLayout* direita) {
    b_mde = new SpeedButton(tsImportacaoXML, QStringLiteral("b_mde"), fm("Manifestação"));
    b_mde->setToolTip(fm("Manifestação"));
    b_mde->setMinimumWidth(130);
    direita->insertWidget(direita->count() - 1, b_mde);
    b_mde->OnClick = [this](QObject* s) { b_mdeClick(s); };
    // Created hidden; EnviaManifestacao shows it for the length of a batch and hides it again.
    ProgressBar1 = new QProgressBar(tsImportacaoXML);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setVisible(false);
    // Under the log.
    QBoxLayout* log = caixaDe(tsImportacaoXML->layout(), redtResultado);
    // Without a box layout around the log, the bar goes to the end of the button column, so it is
    // laid out in either case.
    if (log) log->insertWidget(log->indexOf(redtResultado) + 1, ProgressBar1);
    else direita->addWidget(ProgressBar1);
}

// Prepares the client of the document server from the parameters, which are closed and reopened so
// that a change made since the last call counts. The client is built on first use and kept between
// calls. What the set-up lacks is listed in the log item by item before the exception is raised,
// so the user sees the whole list at once.
void TF_Nota_Entrada_Novo::ConectaEDoc() {
    Q_ParametrosEDoc->Close();
    Q_ParametrosEDoc->Open();
    // Cleared before anything can fail: after a refused set-up the form holds no address from an
    // earlier one.
    ServerURL.clear();
    if (!IdHTTP1) IdHTTP1 = std::make_unique<edoc::TClienteServidorEdoc>(this);
    const ConexaoServidorXml conexao = ConectaServidorXml(*Q_ParametrosEDoc, *IdHTTP1);
    for (const QString& falta : conexao.faltas) AdicionaResultado(falta, kVermelho);
    // A set-up without a delimiter falls back to the vertical bar. This is done ahead of the check
    // for missing items, so the field has a value even when the method throws.
    e_delimitador = conexao.delimitador.isEmpty() ? QStringLiteral("|") : conexao.delimitador;
    if (!conexao.faltas.isEmpty()) {
        // No request may leave with the values of an earlier set-up.
        IdHTTP1.reset();
        // Stops the caller too: b_mdeClick connects before it builds its dialog, so with an
        // incomplete set-up the dialog does not open.
        throw rtl::Exception(fm("Atenção! Host não configurado para CNPJ ") + conexao.cnpj);
    }
    ServerURL = IdHTTP1->ServerURL;
    AdicionaResultado(fm("Conectado no e-Doc (") + ServerURL + fm("). CNPJ: ") + conexao.cnpj, kPreto);
}

// Collects the ticked keys, lets the user choose the event in a modal dialog and hands over to
// EnviaManifestacao on OK. A closed or empty list is left silently, while a list with nothing
// ticked gets a message in the log.
void TF_Nota_Entrada_Novo::b_mdeClick(QObject*) {
    if (!Q_ImportaXML->Active() || Q_ImportaXML->IsEmpty()) return;
    if (QuantidadeSelecionada() == 0) {
        AdicionaResultado(fm("Nenhuma nota foi selecionada para Manifestar!"), kVermelho);
        rtl::Abort();
    }
    ConectaEDoc();
    // The form is given back through its own Free, not by delete, and the smart pointer does so on
    // the Abort paths below as well. EnviaManifestacao reads the dialog's memos and combo, so it
    // has to be called before this pointer goes out of scope.
    std::unique_ptr<TF_Notas_Destinadas_Mde, void (*)(TF_Notas_Destinadas_Mde*)> dialogo(Form::Create<TF_Notas_Destinadas_Mde>(this),
                                                                                          [](TF_Notas_Destinadas_Mde* f) { f->Free(); });
    const QString fuso = Q_ParametrosEDoc->IsEmpty() ? QString() : Q_ParametrosEDoc->FieldByName(QStringLiteral("FUSO_HORARIO")).AsString();
    dialogo->edFuso->setText(fuso);
    dialogo->Memo1->clear();
    int chaves = 0;
    QString especie;
    bool comDesacordo = false, semDesacordo = false;
    // Memo1 carries the batch: one key per line here, read back line by line in EnviaManifestacao.
    grd_ImportacaoXml->ForEachViewRow([&](int rec) {
        auto v = [&](const char* c) { return grd_ImportacaoXml->Value(rec, QString::fromLatin1(c)).toString(); };
        if (v("CHECK") != QLatin1String("1")) return;
        dialogo->Memo1->appendPlainText(v("CHAVE"));
        ++chaves;
        especie = v("ESPECIE").toUpper();
        // Leaves before the two flags, so they speak of CT-e rows alone and an NF-e batch keeps
        // both false.
        if (especie != QLatin1String("CTE")) return;
        (v("MDEDESCRICAO").toUpper() == QLatin1String("DESACORDO") ? comDesacordo : semDesacordo) = true;
    });
    // Takes away the connection messages of ConectaEDoc, so a refusal below stands alone in the
    // log.
    redtResultado->clear();
    // 1 and 50 keys pass, 51 are refused. This runs after the keys are in the memo but before the
    // dialog is shown, so the user chooses no event for a batch that cannot be sent.
    if (chaves < 1 || chaves > kMaximoChaves) {
        AdicionaResultado(fm("Selecione no mímino 1 chave e no máximo 50 chaves."), kVermelho);
        rtl::Abort();
    }
    if (especie != QLatin1String("CTE")) {
        dialogo->ApenasEventosNFe();
    } else {
        // A batch carries one event for its keys. Of three CT-e, two already in "DESACORDO" and
        // one not, the first two could only be withdrawn and the third only disagreed with, so the
        // mixture is refused.
        if (comDesacordo && semDesacordo) {
            AdicionaResultado(fm("As chaves selecionadas estão com situação MDe Diferentes. Por favor verifique!"), kVermelho);
            rtl::Abort();
        }
        // The event of a CT-e follows from its present state: a key in disagreement gets the
        // withdrawal, another one the disagreement.
        dialogo->TravaEvento(comDesacordo ? TF_Notas_Destinadas_Mde::CancelamentoDesacordo : TF_Notas_Destinadas_Mde::Desacordo);
    }
    if (dialogo->ShowModal() == mrOk) EnviaManifestacao(especie);
}

namespace {

// The history's code and the kit's own type of an NF-e event: the kit numbers them otherwise
// (1 confirmation, 2 ignorance, 3 operation not done, 4 awareness).
struct EventoEscolhido {
    // Written to the history for an NF-e event; the CT-e branch stores "X" or "CX" in its place.
    const char* codigo;
    // 0 in the two CT-e entries, whose events go out through methods of their own and take no type
    // number.
    int tipoKit;
    // Empty for the NF-e events. EnviaManifestacao requires it to be filled before it sends
    // anything for a CT-e.
    const char* marca;  // a CT-e's disagreement or its withdrawal
};

// The table follows the order of the dialog's combo, so an item moved there has to move here.
// Index 2 gives history code "3" and kit type 2, ignorance of the operation; index 4 gives the
// CT-e disagreement. An index outside the table, such as -1 for no choice, falls back to the first
// entry, awareness.
EventoEscolhido EventoDoIndice(int indice) {
    static const EventoEscolhido eventos[] = {{"2", 4, ""}, {"1", 1, ""}, {"3", 2, ""}, {"4", 3, ""}, {"1", 0, "DESACORDO"}, {"2", 0, "CANCDESACORDO"}};
    return indice >= 0 && indice < int(std::size(eventos)) ? eventos[indice] : eventos[0];
}

// 135 is the authority's "event registered". The second code, 573 for NF-e and 631 for CT-e, means
// the event was already there. It counts as accepted so that a key sent again still gets its
// history row.
bool Aceito(const QString& situacao, const char* duplicidade) {
    return situacao == QLatin1String("135") || situacao == QLatin1String(duplicidade);
}

// The protocol of the key's newest disagreement the authority registered.
QString ProtocoloDesacordo(const QString& chave) {
    Sql consulta(RetornosDesacordo_SQL, {{"CHAVE", chave}});
    auto& q = consulta.Open();
    // The statement decides the order of the rows. The first return that yields a protocol wins,
    // and returns without one are passed over. An empty result tells the caller that there is
    // nothing to withdraw.
    for (q.First(); !q.Eof(); q.Next()) {
        const QString protocolo = edoc::ParseSefazReturnEventoCTe(q.FieldByName(QStringLiteral("WEBSERVICE_RETORNO")).AsString()).protocolo;
        if (!protocolo.isEmpty()) return protocolo;
    }
    return {};
}

}  // namespace

// Sends the chosen event for the memo's keys one after the other. A key the authority turns down
// gets a red line and the loop goes on; an exception ends the batch, and the rows stored for
// earlier keys were written by their own statements before it.
void TF_Nota_Entrada_Novo::EnviaManifestacao(const QString& especie) {
    velmo::CursorAmpulheta ampulheta;
    auto* dialogo = F_Notas_Destinadas_Mde.get();
    redtResultado->clear();
    const QStringList linhas = dialogo->Memo1->Lines();
    // The bar counts memo lines from 0, so three lines give the range 0 to 2. A single line gives
    // 0 to 0, which Qt draws as a busy indicator.
    ProgressBar1->setRange(0, std::max(0, int(linhas.size()) - 1));
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(true);
    // Hides the bar on an exception as well as at the normal end.
    rtl::ScopeExit esconde{[this] { ProgressBar1->setVisible(false); }};
    AdicionaResultado(QString(), kRoxo);
    const int indice = dialogo->ComboBox1->ItemIndex();
    const EventoEscolhido evento = EventoDoIndice(indice);
    const QString marca = QString::fromLatin1(evento.marca);
    const qint64 empresa = empresaEscolhida();
    const auto manifesto = [&](const QString& chave, const QString& motivo, bool aceito) {
        AdicionaResultado(fm("Manifesto da Chave ") + chave + fm(" - ") + motivo + fm("!"), aceito ? kVerde : kVermelho);
    };
    // Called after acceptance only. The whole response is stored, not just the code, because
    // ProtocoloDesacordo later parses the protocol out of such a stored return.
    const auto guarda = [&](const QString& chave, const QString& codigo, const QString& resposta) {
        Sql(InsereManifestoDestinatario_SQL, {{"PV_CHAVE", chave}, {"PV_MANIFESTO_TIPO", codigo}, {"VV_WEBSERVICE_RETORNO", resposta}}).Exec();
    };
    for (int i = 0; i < linhas.size(); ++i) {
        const QString chave = linhas[i];
        // A blank line, such as one left at the end of the memo, sends nothing, though it was
        // counted in the bar's range.
        if (chave.trimmed().isEmpty()) continue;
        ProgressBar1->setValue(i);
        // The event's time is read from the database for each key, not from the clock of the
        // workstation.
        const QString dataHora = Sql(DataHoraEvento_SQL, {}).Text();
        // The species is compared in capitals, as b_mdeClick has already converted it. Another
        // species matches neither branch and sends nothing.
        if (especie == QLatin1String("NFE")) {
            // The justification goes along with ignorance and operation not done. For the other
            // NF-e events an empty text is sent, whatever the memo holds.
            const bool comJustificativa =
                indice == TF_Notas_Destinadas_Mde::Desconhecimento || indice == TF_Notas_Destinadas_Mde::NaoRealizada;
            const QString justificativa = comJustificativa ? dialogo->Memo2->Text() : QString();
            AdicionaResultado(fm("Chave: ") + chave, kPreto);
            AdicionaResultado(fm("Enviando MDe a Sefaz..."), kAzul);
            auto nfe = edoc::CriaComponenteNFe(empresa);
            const QString resposta = nfe->EnviarManifestacaoDestinatario(evento.tipoKit, chave, nfe->CNPJ, justificativa,
                                                                         dataHora, 1, edoc::RetornaFusoHorarioUF(nfe->UF), QStringLiteral("91"));
            ErroDoKit(resposta, nfe->Delimitador);
            const TRetornoManager r = edoc::ParseSefazReturn(resposta);
            const bool aceito = Aceito(r.situacao, "573");
            if (aceito) guarda(chave, QString::fromLatin1(evento.codigo), resposta);
            manifesto(chave, r.descricaoSituacao, aceito);
        } else if (especie == QLatin1String("CTE") && !marca.isEmpty()) {
            auto cte = edoc::CriaComponenteCTe(empresa);
            // The CT-e events take the time with the zone offset joined to it; the NF-e call above
            // takes the offset as a separate argument.
            const QString dataHoraFuso = dataHora + edoc::RetornaFusoHorarioUF(cte->UF);
            QString resposta;
            if (marca == QLatin1String("DESACORDO")) {
                resposta = cte->EnviarDesacordo(chave, dataHoraFuso, dialogo->Memo2->Text(), QStringLiteral("01"));
            } else {
                // The withdrawal has to name the protocol of the disagreement it cancels, and that
                // is found in our own history. Without one the key is reported and skipped, and
                // the next keys are still handled.
                const QString protocolo = ProtocoloDesacordo(chave.trimmed());
                if (protocolo.isEmpty()) {
                    manifesto(chave, fm("Protocolo do Desacordo não encontrado no histórico"), false);
                    continue;
                }
                resposta = cte->CancelarDesacordo(chave, dataHoraFuso, protocolo, QStringLiteral("01"));
            }
            ErroDoKit(resposta, cte->Delimitador);
            const TRetornoManager r = edoc::ParseSefazReturnEventoCTe(resposta);
            const bool aceito = Aceito(r.situacao, "631");
            // Codes of their own, as the table's "1" and "2" for the CT-e events are also the
            // history codes of NF-e confirmation and awareness.
            if (aceito) guarda(chave, marca == QLatin1String("DESACORDO") ? QStringLiteral("X") : QStringLiteral("CX"), resposta);
            manifesto(chave, r.descricaoSituacao, aceito);
        }
    }
}

// Serves the "MDe" cell of two lists. From the purchase notes the request carries species and
// company and asks for synchronisation; from the supplier documents it carries the key alone and
// the other members keep their defaults.
void TF_Nota_Entrada_Novo::cxEditRepository1ButtonItem1PropertiesButtonClick(QObject*) {
    velmo::telas::HistoricoManifesto pedido;
    if (pgPrincipal->ActivePage() == tsNotasEntrada) {
        pedido.sincroniza = true;
        pedido.chave = Q_Nota_Entrada->FieldByName(QStringLiteral("CHAVE_ACESSO_NFE")).AsString();
        pedido.especie = Q_Nota_Entrada->FieldByName(QStringLiteral("ESPECIE")).AsString();
        pedido.empresa = QString::number(empresaEscolhida());
    } else {
        pedido.chave = Q_ImportaXML->FieldByName(QStringLiteral("CHAVE")).AsString();
    }
    ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kHistoricoManifesto), this, pedido);
}

void TF_Nota_Entrada_Novo::BtneDocClick(QObject*) {
    // The order of the tests counts: the field is read only once the query is known to be open and
    // to have a row.
    const bool semNota = !Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty() || Q_Nota_Entrada->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).IsNull();
    if (semNota) {
        MessageDlg(fm("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!"), MsgDlgType::mtInformation, mbOK);
        rtl::Abort();
    }
    const qint64 nota = Q_Nota_Entrada->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
    {
        // The inner block destroys the panel before the list is read again.
        std::unique_ptr<edoc::IImplementsEdoc> painel =
            edoc::CreateEDocInterface(Q_Nota_Entrada->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
        painel->fncSetIdentificador(QString::fromLatin1(edoc::kIdentificadorNotaEntrada));
        painel->gerenciarNFe(nota);
    }
    // Read afresh so that the list does not go on showing the row as it stood before the panel was
    // opened.
    Q_Nota_Entrada->Close();
    Q_Nota_Entrada->Open();
}

}  // namespace purchase
