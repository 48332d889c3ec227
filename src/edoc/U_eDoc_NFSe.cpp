/*
 * Runs the service-note (NFS-e) tab shared by the document-server panel and the in-process panel:
 * it lists the notes, builds TX2 batches, posts them and turns the server's answers into note
 * situations. Templates hold what both panels do alike, while TNFSe holds the operations and
 * reaches its panel through methods that TNFSeServidor and TNFSeNativo supply. A send goes from
 * ticked grid rows through a stored id list and the selection query to the batch, then back line
 * by line through lerRetornoNFSe and gravarRetornoNFSe. The note's database id travels as the
 * integration id and is the link back from an answer to its note. Ticks live only in the grid's
 * dataset, so a selection must be taken from the grid before an operation starts.
 */
#include "edoc/U_eDoc_NFSe.h"
#include "edoc/U_PainelEDoc_Comum.h"

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDoc_NFSe_SQL.h"
#include "edoc/U_eDoc_Nativo_NFSe.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/U_eDoc_Nativo_Cancelamento.h"
#include "platform/db/Linhas.h"
#include "platform/db/Transacao.h"
#include "edoc/U_eDocServidor_SQL.h"
#include "edoc/U_eDocFabrica.h"
#include "edoc/U_eDocSetaChaveNFSe.h"
#include "platform/ui/Screens.h"
#include "platform/db/Sql.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"

#include <QRegularExpression>

#include <functional>
#include <QVBoxLayout>

#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_TX2.h"
#include "frame/U_VELMO.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Grid.h"

namespace edoc {

namespace {

// The field list asked for here is the same CamposNFSe that lerRetornoNFSe splits to find values
// by name, so both change together. A query with another field list, such as the handle-only one,
// must not go through that reader.
const QString kConsulta = QStringLiteral("/VoruzizEROVad/nfse/consulta?Campos=") + QLatin1String(CamposNFSe);

// "abc(" ... ")" of a text from `desde`, empty when absent.
QString entre(const QString& texto, const QString& abre, qsizetype& desde) {
    // In "rps(15) série(A)" a search for "rps(" from 0 starts its value at 4, finds the bracket at
    // 6 and returns "15"; desde becomes 6, so the next search for "série(" goes on from there and
    // returns "A". An absent opening leaves desde unmoved. Without a closing bracket the rest of
    // the text is returned and desde goes to the end.
    const qsizetype i = texto.indexOf(abre, desde);
    if (i < 0) return {};
    const qsizetype ini = i + abre.size();
    const qsizetype fim = texto.indexOf(u')', ini);
    desde = fim < 0 ? texto.size() : fim;
    return texto.mid(ini, fim < 0 ? -1 : fim - ini);
}

}  // namespace

// Rebuilds one answer line in the order of the shared consultation reader, then corrects the
// result for service notes. The unsplit line is kept in retorno_completo, since the reader only
// saw the rearranged text.
TRetornoManager lerRetornoNFSe(const QString& linha, const QString& d) {
    // The shared reader expects the NF-e order (protocol, key, code, motive, situation, ...):
    // the NFS-e fields are put in those places by their names.
    const QStringList nomes = QString::fromLatin1(CamposNFSe).split(u',');
    // An empty delimiter must not reach split, because Qt would then cut between all the
    // characters; the whole line becomes the first value instead.
    const QStringList valores = d.isEmpty() ? QStringList{linha} : linha.split(d);
    auto valor = [&](const char* nome) {
        // A name missing from the list, or a line with fewer values than names, gives an empty
        // text, so a short answer does not read past the end.
        const qsizetype i = nomes.indexOf(QLatin1String(nome));
        return i >= 0 && i < valores.size() ? valores.at(i) : QString();
    };
    // The position matters more than the name: idintegracao goes where the reader expects the
    // access key, and the third place, the code, stays empty. Dropping that empty entry would
    // shift the motive and all that follows by one place.
    const QStringList ordem{valor("nprotocolo"),     valor("idintegracao"),  QString(),        valor("motivo"),
                            valor("situacao"),       valor("envemail"),      valor("email"),   valor("dtCancelamento"),
                            valor("dtAutorizacao"), valor("nrps"),           valor("serie"),   valor("nprotcanc")};
    const QString sep = d.isEmpty() ? QStringLiteral("|") : d;
    // The separator added at the end closes the last field, so that nprotcanc is delimited like
    // the others.
    TRetornoManager r = lerRetornoConsulta(ordem.join(sep) + sep, 0, sep, TAbaRetorno::NFSe);
    r.retorno_completo = linha;
    // The key position carried the integration id, which is the note's own id, so it becomes
    // id_documento for the database updates. Text that is not a number converts to 0; a blank one
    // leaves the reader's value.
    if (!r.chaveAcesso.trimmed().isEmpty()) r.id_documento = r.chaveAcesso.trimmed().toLongLong();
    const QString s = r.situacao.toUpper();
    // Both texts mean the server holds the note without an authorization, and "D" makes
    // gravarRetornoNFSe discard it there and reopen it here. The comparison ignores case.
    if (s == QLatin1String("REGISTRADA") || s == QLatin1String("PENDENTE")) r.situacao = QStringLiteral("D");
    if (r.descricaoRetorno.isEmpty()) r.descricaoRetorno = r.descricaoSituacao;
    return r;
}

// Only the absence of "NENHUM" is tested, so an error text or an empty answer also counts as
// found. Callers therefore pass the answer through validaException before asking this.
bool nfseLocalizada(const QString& resposta) { return !resposta.toUpper().contains(QLatin1String("NENHUM")); }

QString TNFSe::cidadeResolve() {
    // The resolve call has its own query for the city name, apart from the one for discarding and
    // from the company's cidade field. The fallbacks differ too, "TolveraSP" here and "Tolvera"
    // there, so the three are not interchangeable.
    const QVariant v = platform::db::Sql(QString::fromUtf8(CidadeResolveNFSe_SQL))
                           .Bind("codigo_empresa", parametros().FieldByName(QStringLiteral("codigo_empresa")).AsInteger())
                           .Value();
    return v.isNull() ? QStringLiteral("TolveraSP") : v.toString();
}

QString TNFSe::cidadeDescarte() {
    const QVariant v = platform::db::Sql(QString::fromUtf8(CidadeDescarteNFSe_SQL))
                           .Bind("codigo_empresa", parametros().FieldByName(QStringLiteral("codigo_empresa")).AsInteger())
                           .Value();
    return v.isNull() ? QStringLiteral("Tolvera") : v.toString();
}

QString TNFSe::cnpj() {
    QString s = parametros().FieldByName(QStringLiteral("cnpj")).AsString();
    // Keeps digits only, so "12.345/0001-90" becomes "12345000190"; the result can go into a
    // filter without encoding.
    s.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    return s;
}

// The text is returned exactly as stored. The TX2 layout is chosen by comparing it with "TOLVERA"
// in capitals, so another spelling takes the general layout.
QString TNFSe::cidade() { return parametros().FieldByName(QStringLiteral("cidade")).AsString(); }

// ---- the tab's list, opening and selection -----------------------------------------------------

namespace {

template <class Painel>
platform::db::Query& listaNFSeDe(Painel& p) {
    // Created at the first request and kept in the panel's Q_NFSe; later calls return the same
    // query. The grid, the opening and the marking thus work on one dataset, and the ticks made in
    // one are seen by the others.
    if (!p.Q_NFSe) {
        p.Q_NFSe = new platform::db::Query(&p);
        p.Q_NFSe->setObjectName(QStringLiteral("Q_NFSe"));
        p.Q_NFSe->SetSql(QString::fromUtf8(Q_NFSe_SQL));
        p.Q_NFSe->CachedUpdates = true;  // the ticks stay in memory
        p.Q_NFSe->AfterOpen = [](platform::db::DataSet& d) { d.FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayFormat = QStringLiteral("#,0.00"); };
    }
    return *p.Q_NFSe;
}

template <class Painel>
platform::ui::Grid& gradeNFSeDe(Painel& p) {
    using namespace platform::ui;
    // The grid is looked up by its object name under the tab, which makes repeated calls return
    // the existing one. Renaming the grid in one place only would build a second grid at each
    // call.
    if (auto* g = p.TabSheetNFSe->template findChild<Grid*>(QStringLiteral("cxGridNFSeDBTb"))) return *g;
    auto* ds = new DataSource(&p, QStringLiteral("DS_NFSe"), &listaNFSeDe(p));
    // A layout already on the tab is reused, because Qt does not let a new layout replace one that
    // a widget already has.
    auto* l = qobject_cast<QVBoxLayout*>(p.TabSheetNFSe->layout());
    if (!l) {
        l = new QVBoxLayout(p.TabSheetNFSe);
        l->setContentsMargins(2, 2, 2, 2);
    }
    auto* g = new Grid(p.TabSheetNFSe, QStringLiteral("cxGridNFSeDBTb"), ds);
    l->addWidget(g);
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    // SEL and ID_NOTA_FISCAL are more than display: selecionarNFSe and notasMarcadas read them
    // from the grid rows by field name. Removing either column would break the selection.
    AddColumns(g, {
                      {.Caption = "", .FieldName = "SEL", .Width = 24, .CheckBox = true},
                      {.Caption = "Mod", .FieldName = "MODELO", .Width = 36},
                      {.Caption = "Esp", .FieldName = "ESPECIE", .Width = 40},
                      {.Caption = "Série", .FieldName = "SERIE", .Width = 40},
                      {.Caption = "Documento", .FieldName = "NUMERO_DOCUMENTO", .Width = 80},
                      {.Caption = "Situação", .FieldName = "SITUACAO_NOTA", .Width = 100},
                      {.Caption = "Modo", .FieldName = "MODO", .Width = 90},
                      {.Caption = "Destinatário", .FieldName = "CODIGO_ENTIDADE_DEST", .Width = 80},
                      {.Caption = "Razão Social", .FieldName = "NOME_DEST", .Width = 220},
                      {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 120},
                      {.Caption = "Valor Total", .FieldName = "VALOR_TOTAL", .Width = 90, .Alignment = direita},
                      {.Caption = "Usuário Criação", .FieldName = "USUARIO_CRIACAO", .Width = 100},
                      {.Caption = "ID", .FieldName = "ID_NOTA_FISCAL", .Width = 70},
                      {.Caption = "Chave Acesso", .FieldName = "CHAVE_ACESSO", .Width = 300},
                  });
    return *g;
}

// The opening of the tab, the same on both panels but for the company's parameters.
template <class Painel>
void abreAbaNFSe(Painel& p, TNFSe& nfse, long long chave, platform::db::Query& par, const std::function<void()>& carregaParametros) {
    using namespace platform::ui;
    // The grid and its data source are built before the query is opened, so the rows appear as
    // soon as it opens.
    gradeNFSeDe(p);
    // 1.
    for (TabSheet* t : {p.TabSheetMDFe, p.TabSheetCTe, p.TabSheetOrdemCompra, p.TabSheetRomaneio, p.TabSheetViagem, p.TabSheetNFe})
        t->SetTabVisible(false);
    // Decided at compile time: the line exists only for a panel class that has a TabSheetDFe
    // member, which lets one template serve both panels.
    if constexpr (requires { p.TabSheetDFe; }) p.TabSheetDFe->SetTabVisible(false);
    p.TabSheetNFSe->SetTabVisible(true);
    p.pcDocumentos->SetActivePage(p.TabSheetNFSe);
    p.btnExportaRomaneioExcel->hide();
    p.btnComprovante->hide();
    // 2.
    platform::db::Query& q = listaNFSeDe(p);
    q.Close();
    // This is the key under which GerenciarNFSeNotas stored the list of note ids, not the id of a
    // note. The query is closed first so that the new value takes effect when it opens.
    q.ParamByName(QStringLiteral("chave")).setValue(chave);
    q.Open();
    p.Panel4->show();
    // 3.
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), MsgDlgType::mtWarning, mbOK);
        // Leaves before the parameters are loaded and before the modal loop, so an empty list
        // never shows the panel.
        return;
    }
    // 4.
    carregaParametros();
    // 5.
    p.VerificaVencimentoCertificado(QStringLiteral("nfse"));
    // 6.
    p.carregarMotivosContingencia(par.Active() && !par.IsEmpty() ? par.FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).AsString()
                                                                 : QString());
    // 7. A company without sales parameters counts as not using NF-e.
    p.Q_ParametrosVendas->Close();
    // The active company is bound after carregaParametros has run, and the query is reopened so
    // that values of an earlier company are not used.
    p.Q_ParametrosVendas->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(p.empresaAtiva());
    p.Q_ParametrosVendas->Open();
    if (p.Q_ParametrosVendas->IsEmpty() || p.Q_ParametrosVendas->FieldByName(QStringLiteral("UTILIZA_NFE")).AsInteger() != 1) {
        p.Panel1->hide();
        p.Pnl_Impressao->show();
        // The height of the hidden panel is taken off the window: with a Panel1 of 100 the window
        // is 507 high. The other branch sets a full 600, so reopening does not shrink it further.
        p.resize(p.width(), 607 - p.Panel1->height());
        p.BtnCancelaFormulario->setEnabled(false);
    } else {
        p.Panel1->show();
        p.Pnl_Impressao->hide();
        p.resize(p.width(), 600);
    }
    nfse.carregarModosNFSe();
    // 8.
    auto reinicia = rtl::ScopeExit([&nfse] { nfse.carregarModosNFSe(); });
    // Blocks until the panel is closed. The guard declared just before it reloads the modes on the
    // way out, even when the modal loop ends by an exception.
    p.ShowModal();
}

template <class Painel>
void carregarModosNFSeDe(Painel& p) {
    // Service notes have a single mode here, so the list is replaced and its only entry selected;
    // a mode left by another document type cannot remain.
    p.comboModo->SetItems({QStringLiteral("Normal")});
    p.comboModo->SetItemIndex(0);
}

template <class Painel>
void atualizarStatusNFSeDe(Painel& p) {
    try {
        // The button also serves as the "already done" mark: it is disabled below and not enabled
        // again here, so later calls return at once while it stays disabled.
        if (!p.btnAtualizaStatus->isEnabled()) return;
        p.btnAtualizaStatus->setEnabled(false);
        p.verificarCertificadoVencido(QString());
        // Environment and service situation are fixed texts, with no question to the server. The
        // caption still counts, because TNFSeServidor passes it to TX2NFe when it adds the e-mail
        // lines.
        p.lblAmbiente->SetCaption(QStringLiteral("Produção"));
        p.comboModo->SetItemIndex(0);
        p.comboModo->setEnabled(false);
        p.GroupBoxMotivoContingencia->setVisible(false);
        p.lblSefaz->SetCaption(QStringLiteral("-"));
        p.lblScan->SetCaption(QStringLiteral("-"));
        p.TimerAtualizaStatus->SetEnabled(false);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // Other failures leave as rtl::Exception with the same text. The abort handler must stand
        // before this one, or an abort would be turned into an ordinary error message.
        throw rtl::Exception(QString::fromUtf8(e.what()));
    }
}

// The printer line from the user's preference; with `semLinhaCom1` a preference of 1 gives none
// (the in-process panel, or the document-server panel's combo on "Impressora Padrão eDoc").
void incluirImpressoraPreferencia(platform::db::Query& pref, TNFe& nota, bool semLinhaCom1) {
    if (!pref.Active() || pref.IsEmpty()) return;
    const int utiliza = int(pref.FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).AsInteger());
    // With preference 0 no line is added; with 1 it depends on semLinhaCom1; any other value, such
    // as 2, adds the line in both cases. A closed or empty preference query has already returned
    // above.
    if (utiliza == 0 || (utiliza == 1 && semLinhaCom1)) return;
    nota.NFe << QStringLiteral("IMPRESSORA=") + pref.FieldByName(QStringLiteral("IMPRESSORA")).AsString();
}

}  // namespace

platform::db::Query& listaNFSe(TF_eDoc& p) { return listaNFSeDe(p); }
platform::ui::Grid& gradeNFSe(TF_eDoc& p) { return gradeNFSeDe(p); }

namespace {

template <class Painel>
AbaMarcavel abaMarcavelNFSeDe(Painel& p) {
    // The returned action keeps a reference to the panel, so it must not be used after the panel
    // is gone. It does nothing until the list has been created, instead of creating it just to
    // mark rows.
    return {p.TabSheetNFSe, [&p](Marcacao m) {
                if (p.Q_NFSe) marcarLista(*p.Q_NFSe, gradeNFSeDe(p), QStringLiteral("ID_NOTA_FISCAL"), m, false);
            }};
}

}  // namespace

AbaMarcavel abaMarcavelNFSe(TF_eDoc& p) { return abaMarcavelNFSeDe(p); }
AbaMarcavel abaMarcavelNFSe(TF_eDoc_Nativo& p) { return abaMarcavelNFSeDe(p); }
platform::db::Query& listaNFSe(TF_eDoc_Nativo& p) { return listaNFSeDe(p); }
platform::ui::Grid& gradeNFSe(TF_eDoc_Nativo& p) { return gradeNFSeDe(p); }

// ---- the document-server panel -----------------------------------------------------------------

TNFSeServidor::TNFSeServidor(TF_eDoc& painel) : TNFSe(painel), p_(painel) {}

void TNFSeServidor::gerenciarNFSe(long long chave) {
    // The parameter query is passed by reference before it is loaded; abreAbaNFSe reads it only
    // after the callback has filled it for the active company.
    abreAbaNFSe(p_, *this, chave, *p_.servidor.Q_Parametros, [this] { p_.carregarParametrosEdoc(QVariant(), p_.empresaAtiva()); });
}

void TNFSeServidor::incluirImpressoraNFSe(TNFe& nota) {
    // Index 0 is the default-printer entry and -1 means nothing is chosen; both count as no
    // specific printer, so preference 1 adds no line for them.
    incluirImpressoraPreferencia(*p_.Q_UsuarioPreferencias, nota, p_.ComboBoxImpressoras->ItemIndex() <= 0);
}

void TNFSeServidor::incluirEmailsNFSe(TNFe& nota) { TX2NFe(p_.lblAmbiente->Caption(), &p_).adicionarEmailTX2NFSe(nota); }
bool TNFSeServidor::abaNFSeVisivel() const { return p_.PaginaVisivel(p_.TabSheetNFSe); }
void TNFSeServidor::carregarModosNFSe() { carregarModosNFSeDe(p_); }
void TNFSeServidor::atualizarStatusNFSe() { atualizarStatusNFSeDe(p_); }
TClienteServidorEdoc& TNFSeServidor::cliente() { return p_.servidor; }
platform::db::Query& TNFSeServidor::parametros() { return *p_.servidor.Q_Parametros; }
void TNFSeServidor::validaException(const QString& resposta) { p_.validaException(resposta); }
bool TNFSeServidor::validarSelecaoOperacao(platform::db::Query& notas, QChar operacao) { return p_.validarSelecaoOperacao(notas, operacao); }
void TNFSeServidor::antesDaAcao(platform::db::Query& notas) {
    // Runs before a batch is built so that the environment caption is set by the time the notes'
    // e-mail lines are made from it. With no selected notes the panel is left untouched.
    if (!notas.IsEmpty()) atualizarStatusNFSe();
}
void TNFSeServidor::limparProgresso() { p_.RichProgresso->clear(); }
void TNFSeServidor::gerarBoletosNotas(platform::db::Query& notas) { p_.gerarBoletosNotas(notas); }
void TNFSeServidor::remarcarSelecao(platform::db::DataSet& notas) { p_.remarcarSelecao(notas); }
void TNFSeServidor::atualizarNumeracaoNota(platform::db::Query& notas) { p_.atualizarNumeracaoNota(notas); }
void TNFSeServidor::exibirRetornoDocumento(const TRetornoManager& r, const QString& prefixo) { p_.exibirRetornoDocumento(r, prefixo); }
void TNFSeServidor::habilitarBotoes(bool habilitar, bool manter) { p_.habilitarBotoes(habilitar, manter); }
void TNFSeServidor::setarSituacaoNFeCancelada(const TRetornoManager& r) {
    // The cancelled situation is written through a registered hook; while none is registered the
    // call does nothing.
    if (GanchosServidor().SetarNFeCancelada) GanchosServidor().SetarNFeCancelada(p_, r);
}
platform::ui::Grid& TNFSeServidor::grade() { return gradeNFSe(p_); }
// The query belongs to the panel and not to this object, so the reference stays valid after a
// short-lived TNFSeServidor is destroyed.
platform::db::Query& TNFSeServidor::notasSelecionadas() { return *p_.Q_NFeSelecionada; }

// ---- the in-process panel: the same opening, modes, status and preference rule -------------------

void TNFSeNativo::gerenciarNFSe(long long chave) {
    // Opens the panel's own parameters before entrarServidor; both run inside the shared opening,
    // once the list is known to have notes.
    abreAbaNFSe(p_, *this, chave, *p_.Q_Parametros, [this] {
        p_.abrirParametros();
        entrarServidor();
    });
}

void TNFSeNativo::incluirImpressoraNFSe(TNFe& nota) { incluirImpressoraPreferencia(*p_.Q_UsuarioPreferencias, nota, true); }
void TNFSeNativo::carregarModosNFSe() { carregarModosNFSeDe(p_); }
void TNFSeNativo::atualizarStatusNFSe() { atualizarStatusNFSeDe(p_); }

// ---- selection and the RPS -----------------------------------------------------------------------

platform::db::Query& TNFSe::selecionarNFSe() {
    // The id list is emptied, refilled from the ticks and only then read by the reopened query.
    // Reopening before the refill would return the former selection.
    velmo::LimpaClausulaIn(1);
    platform::ui::Grid& g = grade();
    QList<long long> ids;
    // With rows 101 ticked, 102 not and 103 ticked, ids becomes {101, 103}. The grid has to be
    // read because the database does not hold the ticks.
    for (int r = 0; r < g.ViewRowCount(); ++r)
        if (g.ViewText(r, QStringLiteral("SEL")) == QLatin1String("1")) ids << g.ViewValue(r, QStringLiteral("ID_NOTA_FISCAL")).toLongLong();
    velmo::InsereClausulaInNumeros(1, ids);
    platform::db::Query& q = notasSelecionadas();
    q.Close();
    q.Open();
    return q;
}

// Returns the ticked note ids and, as a side effect, stores the ids of their titles in list 10. It
// does not touch list 1 or the selection query, so it does not replace selecionarNFSe.
QList<long long> TNFSe::notasMarcadas() {
    platform::ui::Grid& g = grade();
    QList<long long> notas, titulos;
    for (int r = 0; r < g.ViewRowCount(); ++r) {
        if (g.ViewText(r, QStringLiteral("SEL")) != QLatin1String("1")) continue;
        const long long id = g.ViewValue(r, QStringLiteral("ID_NOTA_FISCAL")).toLongLong();
        notas << id;
        platform::db::Sql t(QString::fromUtf8(TitulosNotaNFSe_SQL));
        platform::db::Query& q = t.Bind("id_nota_fiscal", id).Open();
        // The title id is taken by position, so it must stay the first column of
        // TitulosNotaNFSe_SQL. A note may add none, one or several titles.
        for (q.First(); !q.Eof(); q.Next()) titulos << q.Fields(0).AsInteger();
    }
    velmo::InsereClausulaInNumeros(10, titulos);
    return notas;
}

namespace {

// The caller owns the query and keeps it alive while reading. comDados says whether the statement
// has the dados_impressao parameter; it is a separate flag because a null value is itself a valid
// thing to bind.
platform::db::Query& abreRps(platform::db::Query& q, const char* sql, long long id, const QVariant& dados = QVariant(), bool comDados = false) {
    q.SetSql(QString::fromUtf8(sql));
    q.ParamByName(QStringLiteral("id_nota_fiscal")).setValue(id);
    if (comDados) q.ParamByName(QStringLiteral("dados_impressao")).setValue(dados);
    q.Open();
    return q;
}

}  // namespace

void TNFSe::gerarNFSe(TNFe& nota) {
    using platform::db::Query;
    // 1.
    nota.NFe = QStringList{QStringLiteral("INCLUIRRPS")};
    // 2.
    Query dadosImpressao;
    abreRps(dadosImpressao, Q_DadosImpressaoNFSe_SQL, nota.id_nota);
    // No row and a null text are treated alike. The two layouts then differ: the general one binds
    // a single space, the Tolvera one binds null, so their statements receive different values for
    // the same case.
    const bool semTitulo = dadosImpressao.IsEmpty() || dadosImpressao.FieldByName(QStringLiteral("DADOSIMPRESSAO")).IsNull();
    const QString dados = semTitulo ? QString() : dadosImpressao.FieldByName(QStringLiteral("DADOSIMPRESSAO")).AsString();
    if (cidade() != QLatin1String("TOLVERA")) {
        // 3.
        Query tags;
        abreRps(tags, Q_TagsNFSe_SQL, nota.id_nota, semTitulo ? QStringLiteral(" ") : dados, true);
        if (!tags.IsEmpty()) adicionarTagsTX2(nota.NFe, tags);
        incluirImpressoraNFSe(nota);
        // In this layout the e-mail lines are added before SALVARRPS, so they belong to the RPS
        // block. The other branch adds them at the end, after the service blocks.
        incluirEmailsNFSe(nota);
        nota.NFe << QStringLiteral("SALVARRPS");
    } else {
        // 4. a.
        Query tags;
        abreRps(tags, Q_TagsNFSeTolvera_SQL, nota.id_nota, semTitulo ? QVariant() : QVariant(dados), true);
        if (!tags.IsEmpty()) adicionarTagsTX2(nota.NFe, tags);
        incluirImpressoraNFSe(nota);
        nota.NFe << QStringLiteral("SALVARRPS");
        // b. Invoice blocks only for more than one title.
        Query faturas;
        abreRps(faturas, Q_FaturaNFSe_SQL, nota.id_nota);
        // CONT is read from the first row before the loop. With CONT at 1 nothing is added; with
        // three rows and CONT at 3 there are three blocks of five lines, each from INCLUIRFATURA
        // to SALVARFATURA.
        if (!faturas.IsEmpty() && faturas.FieldByName(QStringLiteral("CONT")).AsInteger() > 1)
            for (faturas.First(); !faturas.Eof(); faturas.Next())
                nota.NFe << QStringLiteral("INCLUIRFATURA") << QStringLiteral("NumFatura=") + faturas.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString()
                         << QStringLiteral("VencimentoFatura=") + faturas.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsString()
                         << QStringLiteral("ValorFatura=") + faturas.FieldByName(QStringLiteral("VALOR")).AsString() << QStringLiteral("SALVARFATURA");
        // c.
        Query itens;
        abreRps(itens, Q_ItensNFSeTolvera_SQL, nota.id_nota);
        // Each item gets its own INCLUIRSERVICO and SALVARSERVICO pair, with the tags of the row
        // the cursor stands on between them. These blocks follow the SALVARRPS that closed the
        // header.
        for (itens.First(); !itens.Eof(); itens.Next()) {
            nota.NFe << QStringLiteral("INCLUIRSERVICO");
            adicionarTagsTX2(nota.NFe, itens);
            nota.NFe << QStringLiteral("SALVARSERVICO");
        }
        // d.
        incluirEmailsNFSe(nota);
    }
    // 5.
    gravarTX2NFe(nota);
}

// ---- the send ----------------------------------------------------------------------------------

void TNFSe::enviarNFSeFacade(platform::db::Query& notas) {
    // The whole send is framed here: errors end in the log in red, while an abort goes on to the
    // caller. If the batch throws, the boletos and the re-marking below are skipped.
    try {
        // 1.
        if (!validarSelecaoOperacao(notas, u'E')) return;
        // 2.
        antesDaAcao(notas);
        // 3.
        limparProgresso();
        // Must come before gerarBoletosNotas, since this call also reads the answer and records
        // the situations; the boletos then follow notes whose result is already stored.
        enviarLoteNFSe(notas);
        exibirLog(QString(), clBlack);
        gerarBoletosNotas(notas);
        remarcarSelecao(notas);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 4.
        exibirLog(platform::ui::ExceptionMessage(e), clRed);
    }
}

void TNFSe::enviarLoteNFSe(platform::db::Query& notas) {
    // 1.
    exibirLog(QStringLiteral("Montando lote de envio NFSe..."), clBlack);
    // 2.
    QStringList lote{QStringLiteral("formato=tx2")};
    // The heading carries the padrao line except for Tolvera, matching the choice of layout in
    // gerarNFSe. Both compare the same text, so they must be changed together.
    if (cidade() != QLatin1String("TOLVERA")) lote << QStringLiteral("padrao=TecnoNFSe");
    lote << QStringLiteral("nomecidade=") + cidade();
    // 3.
    for (notas.First(); !notas.Eof(); notas.Next()) {
        TNFe nota;
        nota.id_nota = notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
        // The note is marked as processing before its text is built and before the post, so if the
        // answer is lost it stays in that situation. resolverNFSe can settle it later from the
        // server's record.
        setarNFeProcessamento(nota.id_nota);
        // Works on the row under the cursor and runs before gerarNFSe, so that the RPS is built
        // with the updated number.
        atualizarNumeracaoNota(notas);
        gerarNFSe(nota);
        // Appends the note's lines one by one to the common list, not as a nested list. The join
        // with CRLF then gives one text holding the heading and the blocks of the notes in
        // selection order.
        lote << nota.NFe;
        exibirLog(QStringLiteral("NFSe ") + notas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString() + QStringLiteral(" adicionada ao lote."),
                     clBlack);
    }
    // 4.
    exibirLog(QStringLiteral("Enviando Lote...aguardando retorno..."), clBlack);
    // 5.
    const QString resposta = cliente().post(QStringLiteral("/VoruzizEROVad/nfse/envia"),
                                              {QStringLiteral("arquivo=") + TClienteServidorEdoc::codifica(lote.join(QStringLiteral("\r\n")))}, true);
    // 6.
    lerRespostaLoteNFSe(resposta, notas);
}

void TNFSe::resolverNFSeFacade(platform::db::Query& notas) {
    // Same frame as the send, with "R" as the operation to validate and no boletos.
    try {
        if (!validarSelecaoOperacao(notas, u'R')) return;
        antesDaAcao(notas);
        limparProgresso();
        resolverNFSe(notas);
        exibirLog(QString(), clBlack);
        remarcarSelecao(notas);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(QString::fromUtf8(e.what()), clRed);
    }
}

QString TNFSe::consultarNFSePorHandle(const QString& handle) {
    // The three searches below return the raw answer. Checking it for errors and for "NENHUM" is
    // left to the caller, because an absent note is a normal result for some of them.
    return cliente().get(kConsulta + QStringLiteral("&visao=TspdNFSe&Filtro=handle=") + TClienteServidorEdoc::codifica(handle));
}

QString TNFSe::consultarNFSePorIntegracao(long long id) {
    // Searches by the note's database id, the value that lerRetornoNFSe later puts in
    // id_documento.
    return cliente().get(kConsulta + QStringLiteral("&visao=TspdNFSe&Filtro=idintegracao=") + QString::number(id));
}

QString TNFSe::consultarNFSePorRps(const QString& cnpj, const QString& nrps, const QString& serie) {
    // The "+" signs stand for spaces in the query string, so the filter reads as three conditions
    // joined by "and". The values are encoded one by one, which leaves those joining signs intact.
    return cliente().get(kConsulta + QStringLiteral("&Visao=TspdNFSe&Filtro=cnpj=") + TClienteServidorEdoc::codifica(cnpj) +
                           QStringLiteral("+and+nrps=") + TClienteServidorEdoc::codifica(nrps) + QStringLiteral("+and+serie=") +
                           TClienteServidorEdoc::codifica(serie));
}

QString TNFSe::consultarNFSeExistente(const QString& linha) {
    // One position serves both cuts, so the series is looked for only after the RPS number. If the
    // answer had them in reverse order, the series would come out empty.
    qsizetype pos = 0;
    const QString rps = entre(linha, QStringLiteral("rps("), pos);
    const QString serie = entre(linha, QStringLiteral("série("), pos);
    return consultarNFSePorRps(cnpj(), rps, serie);
}

QString TNFSe::consultarHandleNFSe(long long id) {
    // Asks for the handle field alone and at most one record, so the answer text itself is used as
    // the handle. Unlike the searches above, it throws when the note is not found.
    const QString resposta = cliente().get(QStringLiteral("/VoruzizEROVad/nfse/consulta?limite=1&Campos=handle&Visao=TspdNFSe&Filtro=cnpj=") +
                                             cnpj() + QStringLiteral("+and+idintegracao=") + QString::number(id));
    if (resposta.toUpper().contains(QLatin1String("NENHUM")))
        throw rtl::Exception(QStringLiteral("NFSe não encontrada no Manager e-Doc! CNPJ ") + cnpj() + QStringLiteral("Código Integração: ") +
                             QString::number(id));
    return resposta;
}

void TNFSe::descartarNFSe(long long id) {
    try {
        // The server identifies the note to discard by its handle, so that is looked up first. A
        // note unknown to the server raises here and no discard is posted.
        const QString handle = consultarHandleNFSe(id);
        QStringList campos{QStringLiteral("NomeCidade=") + TClienteServidorEdoc::codifica(cidadeDescarte())};
        if (!handle.isEmpty()) campos << QStringLiteral("handle=") + TClienteServidorEdoc::codifica(handle);
        validaException(cliente().post(QStringLiteral("/VoruzizEROVad/nfse/descarta"), campos));
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(QStringLiteral("Problemas ao descartar NFse do Manager e-Doc!") + QString::fromUtf8(e.what()));
    }
}

void TNFSe::cancelarNFSe(platform::db::DataSet& nota, const cancelamento::DadosBanco& dados, bool& pedido) {
    const long long id = nota.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
    exibirLog(QStringLiteral("Configurando Cancelamento..."), clBlack);
    const auto campo = [](const QString& nome, const QString& valor) { return nome + u'=' + TClienteServidorEdoc::codifica(valor); };
    // The database cancellation is made first, inside the transaction, and the server is asked
    // before the commit. If the city refuses, the exception undoes the local half, so the note is
    // not left cancelled on one side only.
    platform::db::EmTransacao(platform::db::BancoPrincipal(), [&] {
        cancelamento::cancelarNotaFiscalBanco(id, nota.FieldByName(QStringLiteral("DATA_CANCELAMENTO_NFE")).AsDateTime(), dados);
        // Set after the database half and before the post. On an exception the caller can thus
        // tell whether the request stage was reached; a failure in the database half leaves the
        // flag as it was passed in.
        pedido = true;
        // The server's error line raises and rolls the database half back; any other answer
        // is the city's acceptance.
        validaException(cliente().post(QStringLiteral("/VoruzizEROVad/nfse/cancela"),
                                       {campo(QStringLiteral("NomeCidade"), cidade()),
                                        campo(QStringLiteral("SerieRPS"), nota.FieldByName(QStringLiteral("SERIE")).AsString()),
                                        campo(QStringLiteral("NumRPS"), nota.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString()),
                                        QStringLiteral("IDIntegracao=") + QString::number(id), campo(QStringLiteral("CNPJ"), cnpj()),
                                        campo(QStringLiteral("Grupo"), parametros().FieldByName(QStringLiteral("EDOC_GRUPO")).AsString())},
                                       true));
    });
    // No protocol for a service note: the date is the server's.
    cancelamento::gravarNFeCancelada(QString(), velmo::RetornaDataServidor().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), QString(), id);
    exibirLog(QString(), clGreen);
    exibirLog(QStringLiteral("Cancelamento de NFSe feito com sucesso!"), clGreen);
}

// Turns the one-letter situation into a database change. Letters are compared exactly, and a
// situation other than these five changes nothing.
void TNFSe::gravarRetornoNFSe(const TRetornoManager& r) {
    const QString s = r.situacao;
    if (s == QLatin1String("A")) {
        setarNFeAutorizada(r);
    } else if (s == QLatin1String("G")) {
        setarNFeDenegada(r.id_documento);
    } else if (s == QLatin1String("C")) {
        setarSituacaoNFeCancelada(r);
    } else if (s == QLatin1String("P")) {
        setarNFeProcessamento(r.id_documento);
    } else if (s == QLatin1String("D")) {
        // The server's copy goes before the note is reopened. If the discard throws, the note
        // keeps its situation and is not open for editing while the server still holds it.
        descartarNFSe(r.id_documento);
        setarNFeDigitacao(r.id_documento);
    }
}

// Handles the answer line by line, with one result for each note. A failing line is logged and the
// next one is still read; only an abort, or a line without a handle, ends the loop.
void TNFSe::lerRespostaLoteNFSe(const QString& resposta, platform::db::DataSet& notas) {
    const QString d = cliente().delimitador;
    // The two-character break is tried first, so CRLF does not produce an extra empty line. The
    // line is taken by value because the steps below replace it with the later consultation.
    for (QString linha : resposta.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        try {
            if (linha.contains(QLatin1String("EspdManNFSeJaExiste"), Qt::CaseInsensitive)) {
                // The note was already on the server, so no handle is read from this line; the
                // record is found by the RPS number and series it quotes. It then joins the common
                // path at validaException.
                linha = consultarNFSeExistente(linha);
            } else {
                const qsizetype i = d.isEmpty() ? -1 : linha.indexOf(d);
                const QString handle = i < 0 ? QString() : linha.left(i);
                // With "|" as delimiter, "123|OK" gives the handle "123". Without a delimiter, or
                // with nothing before it, the whole reading stops here, as happens at the empty
                // piece after a final line break.
                if (handle.isEmpty()) break;
                validaException(linha);
                // The key belongs to the RPS of this line's note, which the server names by handle.
                QString atual = consultarNFSePorHandle(handle);
                validaException(atual);
                const QString rps = lerRetornoNFSe(atual.trimmed(), d).numero_documento;
                // The access-key screen is opened before the resolve call and gets the RPS number
                // read from the server's record, so it refers to this line's note and not to the
                // cursor of notas.
                platform::ui::ScreenRegistry::Open(QStringLiteral("TF_eDocSetaChaveNFSe"), nullptr, AberturaChaveNFSe{rps});
                validaException(cliente().post(QStringLiteral("/VoruzizEROVad/nfse/resolve"),
                                                    {QStringLiteral("NomeCidade=") + TClienteServidorEdoc::codifica(cidadeResolve()),
                                                     QStringLiteral("Handle=") + TClienteServidorEdoc::codifica(handle)}));
                // The situation may have changed with the resolve, so the record is fetched again;
                // the first consultation served only to find the RPS number.
                linha = consultarNFSePorHandle(handle);
            }
            validaException(linha);
            const TRetornoManager r = lerRetornoNFSe(linha.trimmed(), d);
            gravarRetornoNFSe(r);
            exibirRetornoDocumento(r, QStringLiteral("NFS-e"));
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            exibirLog(QString::fromUtf8(e.what()), clRed);
            remarcarSelecao(notas);
        }
    }
}

// Settles the selected notes from the server's records, without sending anything. Each note has
// its own error handling, so one failure does not stop the rest.
void TNFSe::resolverNFSe(platform::db::DataSet& notas) {
    exibirLog(QStringLiteral("Resolvendo..."), clBlack);
    notas.First();
    while (!notas.Eof()) {
        try {
            const QString numero = notas.FieldByName(QStringLiteral("numero_documento")).AsString();
            const long long id = notas.FieldByName(QStringLiteral("id_nota_fiscal")).AsInteger();
            exibirLog(QStringLiteral("NFSe ") + numero, clBlack);
            exibirLog(QStringLiteral("Consultando primeira tentativa..."), clBlack);
            QString resposta = consultarNFSePorIntegracao(id);
            validaException(resposta);
            // The second search goes by company, number and series, for a record not found under
            // the integration id. Both answers pass through validaException first, since an error
            // text would otherwise count as found.
            if (!nfseLocalizada(resposta)) {
                exibirLog(QStringLiteral("  NFSe não localizada..."), clBlack);
                exibirLog(QStringLiteral("Consultando segunda tentativa......"), clBlack);
                resposta = consultarNFSePorRps(cnpj(), numero, notas.FieldByName(QStringLiteral("serie")).AsString());
                validaException(resposta);
            }
            if (nfseLocalizada(resposta)) {
                exibirLog(QStringLiteral("Resolvendo NFSe..."), clBlack);
                const TRetornoManager r = lerRetornoNFSe(resposta.trimmed(), cliente().delimitador);
                gravarRetornoNFSe(r);
                exibirRetornoDocumento(r, QStringLiteral("NFS-e"));
            } else {
                // Found by neither search, the note goes back to editing so that it can be sent
                // again.
                setarNFeDigitacao(id);
                exibirLog(QStringLiteral("  NFSe não localizada, envie-a novamente..."), clBlack);
            }
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            exibirLog(QString::fromUtf8(e.what()), clRed);
            remarcarSelecao(notas);
        }
        // Outside the try block on purpose: a note that failed must also move the cursor, or the
        // loop would repeat it without end.
        notas.Next();
    }
}

bool TNFSe::verificaSelecaoReenviarEmailNFSe(platform::db::DataSet& notas) {
    using namespace platform::ui;
    int linhas = 0;
    QStringList numeros;
    // Counts from the current cursor position, so the caller has to go to the first row before,
    // and the cursor is at the end afterwards.
    for (; !notas.Eof(); notas.Next()) {
        ++linhas;
        const QString situacao = notas.FieldByName(QStringLiteral("situacao")).AsString();
        // One note outside "A" or "C" refuses the whole selection: with situations A, P and C, the
        // number of the P note goes into the message and nothing is sent.
        if (!situacao.startsWith(u'A') && !situacao.startsWith(u'C')) numeros << notas.FieldByName(QStringLiteral("numero_documento")).AsString();
    }
    if (!numeros.isEmpty()) {
        MessageDlg(QStringLiteral("Para a(s) NFSe(s) ") + numeros.join(u',') +
                       QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de NFSes Autorizadas ou "
                                      "Canceladas! "),
                   MsgDlgType::mtWarning, mbOK);
        return false;
    }
    if (linhas == 0) {
        MessageDlg(QStringLiteral("Atenção! Selecione uma NFS-e para prosseguir! "), MsgDlgType::mtWarning, mbOK);
        return false;
    }
    return true;
}

void TNFSe::gerenciaReenvioemailsNFSe(platform::db::DataSet& notas) {
    using namespace platform::ui;
    // Created before the checks, so the buttons are enabled again on each way out, including a
    // refused selection or a "no" to the question.
    auto religa = rtl::ScopeExit([this] { habilitarBotoes(true, false); });
    notas.First();
    if (!verificaSelecaoReenviarEmailNFSe(notas)) return;
    if (MessageDlg(QStringLiteral("Deseja reenviar o email da NFS-e?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    limparProgresso();
    habilitarBotoes(false, false);
    limparProgresso();
    gerenciaEnvioemailsNFSe(notas);
}

void TNFSe::gerenciaEnvioemailsNFSe(platform::db::DataSet& notas) {
    habilitarBotoes(false, false);
    auto religa = rtl::ScopeExit([this] { habilitarBotoes(true, false); });
    // Goes back to the first row, because the check of the selection has left the cursor at the
    // end. enviarEmailNFSe logs its own errors, so the loop carries on with the next note.
    for (notas.First(); !notas.Eof(); notas.Next())
        enviarEmailNFSe(notas.FieldByName(QStringLiteral("id_nota_fiscal")).AsInteger(), notas.FieldByName(QStringLiteral("chave_acesso")).AsString(),
                        notas.FieldByName(QStringLiteral("nome_dest")).AsString(), notas.FieldByName(QStringLiteral("numero_documento")).AsString(),
                        notas.FieldByName(QStringLiteral("id_entidade_dest")).AsInteger());
}

void TNFSe::enviarEmailNFSe(long long id_nota_fiscal, const QString&, const QString& nome_dest, const QString& numero_documento,
                                    long long id_entidade_dest) {
    try {
        const QString assunto = QStringLiteral("Envio de Nota de Serviço Eletronica - ") + numero_documento;
        const QString texto = QStringLiteral("Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: ") + numero_documento;
        exibirLog(QStringLiteral("Configurando envio de email..."), clBlack);
        exibirLog(QStringLiteral("Carregando parâmetros..."), clBlack);
        platform::db::Query Q_email;
        Q_email.SetSql(QString::fromUtf8(EmailsDestinatario_SQL));
        Q_email.ParamByName(QStringLiteral("id_entidade")).setValue(id_entidade_dest);
        Q_email.Open();
        // A recipient without an address is only logged, and the caller goes on with the next
        // note.
        if (Q_email.IsEmpty()) {
            exibirLog(QStringLiteral("Não existe email cadastrado para destinatário: ") + nome_dest + QStringLiteral(", nota :") + numero_documento,
                         clRed);
            return;
        }
        const QString cidade = parametros().FieldByName(QStringLiteral("cidade")).AsString();
        for (Q_email.First(); !Q_email.Eof(); Q_email.Next()) {
            // One message is posted per address. The handle is looked up within the loop and
            // throws if the server does not know the note; that ends the remaining addresses of
            // this note.
            const QStringList campos{QStringLiteral("EmailTomador=") + Q_email.FieldByName(QStringLiteral("EMAIL")).AsString(),
                                     QStringLiteral("Handle=") + consultarHandleNFSe(id_nota_fiscal),
                                     QStringLiteral("CNPJ=") + cnpj(),
                                     QStringLiteral("NomeCidade=") + cidade,
                                     QStringLiteral("Assunto=") + assunto,
                                     QStringLiteral("Texto=") + texto};
            exibirLog(QStringLiteral("Enviando email..."), clBlack);
            const QString resposta = cliente().postInteiro(QStringLiteral("/VoruzizEROVad/nfse/email"), campos);
            exibirLog(QStringLiteral("Recuperando retorno..."), clBlack);
            validaException(resposta);
            // The "OK," mark is taken out for the log: "OK,Enviado" for note 15 shows as "Enviado!
            // Nota: 15" followed by the recipient. A refusal has already raised in
            // validaException.
            exibirLog(QString(resposta).remove(QStringLiteral("OK,")) + QStringLiteral("! Nota: ") + numero_documento +
                             QStringLiteral(" ! Destinatário :") + nome_dest,
                         clGreen);
        }
    } catch (const rtl::EAbort&) {
        habilitarBotoes(true, true);
        throw;
    } catch (const std::exception& e) {
        habilitarBotoes(true, true);
        exibirLog(QString::fromUtf8(e.what()), clRed);
    }
}

bool GerenciarNFSeNotas(const QList<long long>& ids) {
    using namespace platform::ui;
    // The first id decides the company for the whole list, so the ids should belong to one
    // company. An empty list gives a null company and takes the same warning as an unknown note.
    const QVariant empresa = ids.isEmpty() ? QVariant()
                                           : platform::db::Sql(QString::fromUtf8(EmpresaNotaNFSe_SQL)).Bind("id_nota_fiscal", ids.first()).Value();
    if (empresa.isNull()) {
        MessageDlg(QStringLiteral("Nota fiscal de serviço não encontrada: ") + (ids.isEmpty() ? QString() : QString::number(ids.first())),
                   MsgDlgType::mtWarning, mbOK);
        return false;
    }
    constexpr int kChave = 21;
    velmo::LimpaClausulaIn(kChave);
    // Clears the list when the function ends, also on the early return and on exceptions. Since
    // gerenciarNFSe blocks while the panel is shown, the list stays filled for as long as the
    // panel may read it.
    auto limpa = rtl::ScopeExit([] { velmo::LimpaClausulaIn(kChave); });
    velmo::InsereClausulaInNumeros(kChave, ids);
    std::unique_ptr<IImplementsEdoc> painel = CreateEDocInterface(empresa.toLongLong());
    if (!painel) return false;
    // Passes the list's key, not a note id; the panel's query finds the notes through it.
    painel->gerenciarNFSe(kChave);
    return true;
}

void RegistraNFSe() {
    // Fills the server panel's hooks for sending and resolving, so this must run before those
    // hooks are used. Each call builds a temporary TNFSeServidor over the given panel and takes
    // the ticked notes first, which refreshes the selection query for the operation.
    GanchosPainelServidor& g = GanchosServidor();
    g.EnviarNFSe = [](TF_eDoc& p) {
        TNFSeServidor nfse(p);
        nfse.enviarNFSeFacade(nfse.selecionarNFSe());
    };
    g.ResolverNFSe = [](TF_eDoc& p) {
        TNFSeServidor nfse(p);
        nfse.resolverNFSeFacade(nfse.selecionarNFSe());
    };
}

}  // namespace edoc
