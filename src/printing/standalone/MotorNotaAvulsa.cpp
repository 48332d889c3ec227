/*
 * Prints stand-alone invoices from a layout that says what goes where, then closes the printed
 * notes in the database. Executa runs its own layout or, when the layout dispatches by company,
 * starts one engine per form; both paths go through ExecutaSo, which opens the notes and asks for
 * confirmation, and on to imprimeSelecao. There ExecutaDocumentos receives four callbacks: move to
 * the next chosen note, prepara, imprimeNota followed by fecha, and the release of the note's
 * queries. Estado carries open cursors, cut texts and the number between these steps, so prepara
 * must have accepted a note before it is printed.
 */
#include "printing/standalone/MotorNotaAvulsa.h"

#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <chrono>

#include "frame/Rotinas.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Texto.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Extenso.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "printing/CamposImpressao.h"
#include "invoicing/U_Nota_Avulsa.h"
#include "printing/ExecucaoDocumentos.h"
#include "printing/MotorNotaSaida.h"
#include "printing/MotorNotaSaida_SQL.h"
#include "printing/Paginacao.h"
#include "printing/standalone/MotorNotaAvulsa_SQL.h"

namespace printing {

using platform::db::Field;
using platform::db::Query;
using platform::db::Sql;

namespace motoravulsa {

// The formatted freight value is appended directly, so the blank at the end is what separates it
// from the currency sign.
const char kLinhaCif[] = "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ";

}  // namespace motoravulsa

// Working state of one engine. The selection, the filter and formulario hold for a run; the other
// queries, the texts and the counts belong to the current note and are rebuilt by prepara, while
// numero is set by imprimeNota.
struct MotorNotaAvulsa::Estado {
    // imprimeSelecao looks notes up here by binary search, which gives wrong answers on an
    // unsorted list.
    std::vector<qint64> so;  // sorted
    // Tells an empty list that means "all notes" from one that means "none": when false, the list
    // is not consulted.
    bool filtra = false;
    // Apart from notas and itens, a query the layout has no use for stays null, and the printing
    // code takes null as "this block does not exist".
    std::unique_ptr<Query> notas, itens, parcelas, grupos, resumo, classificacoes;
    // Runs parallel to colunasObservacao: entry i of one belongs to entry i of the other, so both
    // are cleared and appended to together.
    QStringList observacoes;  // the observation lines' pieces, with their columns
    std::vector<int> colunasObservacao;
    QStringList corpoFixo;  // the body text's pieces outside the body
    QStringList corpoLinhas;  // the body text's lines inside the body, as written
    int linhaGrupos = 0;  // where the ICMS-group texts start outside the body
    int linhasParcelas = 0;
    // The stored number, or the form number drawn for this note. It is set at the start of
    // imprimeNota and read again by fecha.
    qint64 numero = 0;
    bool formulario = false;  // the run draws form numbers
    // Compared with the sheet's capacity while printing, to know whether the note is long enough
    // to break.
    int linhasCorpo = 0;  // the note's counted body lines
    // Borrowed from a local of imprimeNota, not owned. It is null for a layout without carried
    // sheets, and condicao reads it to tell the first sheet from the later ones.
    const Paginacao* folhas = nullptr;  // the current note's sheets, when carried
    std::vector<std::chrono::steady_clock::time_point> sorteios;  // when each form number was drawn
};

// The state is created at once, so the methods use e_ without testing it.
MotorNotaAvulsa::MotorNotaAvulsa(QObject* dono, platform::print::DotMatrixPrinter& impressora, const LayoutNotaAvulsa& layout)
    : dono_(dono), imp_(impressora), layout_(layout), db_(&platform::db::Database::byName(QStringLiteral("Data_Base"))),
      e_(std::make_unique<Estado>()) {}

// Defined here, where Estado is complete: a unique_ptr cannot destroy a type that is only
// declared.
MotorNotaAvulsa::~MotorNotaAvulsa() = default;

// Adds the layout's tag to a statement. despacha and fecha go around it when etiquetaSoConsultas
// is set, and then send their text untagged.
QString MotorNotaAvulsa::sql(const char* texto) const { return ComEtiqueta(QString::fromUtf8(texto), layout_.etiqueta); }

// Opens a query for the current note. The notes cursor must stand on a row, because its
// SEQUENCIAL_NOTA_SAIDA is the one parameter set; callers pass the parameter's name since the
// statements do not agree on it.
std::unique_ptr<Query> MotorNotaAvulsa::abre(const char* texto, const char* parametro) {
    auto q = std::make_unique<Query>();
    q->SetSql(sql(texto));
    q->ParamByName(QString::fromLatin1(parametro))
        .setValue(e_->notas->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    q->Open();
    return q;
}

void MotorNotaAvulsa::Executa() {
    // The closings are committed with the job; work the caller left open is not ended here.
    ExigeSemTransacao(*db_);
    if (!layout_.despacho.empty()) return despacha();
    // An empty list on a layout without dispatch turns the filter off, so each note the query
    // returns is a candidate.
    ExecutaSo({});
    e_->filtra = false;
}

void MotorNotaAvulsa::despacha() {
    // Each note goes to its company's form: one job per form, in the order of the first note of
    // each, so that no note prints on another company's form.
    std::vector<std::pair<const LayoutNotaAvulsa*, std::vector<qint64>>> alvos;
    {
        // The block around this query ends before the first job starts, so the list is complete
        // and the cursor gone by then.
        Sql q(layout_.etiquetaSoConsultas ? QString::fromUtf8(Empresas_Avulsas_SQL) : sql(Empresas_Avulsas_SQL));
        auto& r = q.Open();
        for (; !r.Eof(); r.Next()) {
            const int empresa = int(r.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
            // A company without an entry stays on this layout. The loop below does not stop at a
            // match, so with a company listed twice the last entry wins.
            const LayoutNotaAvulsa* alvo = &layout_;
            for (const DespachoAvulsa& d : layout_.despacho)
                if (d.empresa == empresa) alvo = &d.layout();
            // Grouping goes by the layout's address, so companies that share a form share a job. A
            // vector keeps the order of appearance: notes 1, 2 and 3 for forms A, B and A give A
            // with 1 and 3, then B with 2.
            auto it = std::find_if(alvos.begin(), alvos.end(), [&](const auto& a) { return a.first == alvo; });
            if (it == alvos.end()) it = alvos.insert(alvos.end(), {alvo, {}});
            it->second.push_back(r.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger());
        }
    }
    // An empty selection still opens and closes the layout's own job.
    if (alvos.empty()) alvos.push_back({&layout_, {}});
    auto corrida = [&] {
        for (const auto& [alvo, notas] : alvos) {
            // A fresh engine per form keeps its state apart. It is entered through ExecutaSo
            // rather than Executa, since this layout can be one of the targets and Executa would
            // dispatch again without end.
            MotorNotaAvulsa m(dono_, imp_, *alvo);
            // Hands on an answer already given, so the dialog does not come back for each form.
            m.confirmado_ = confirmado_;
            m.ExecutaSo(notas);
        }
    };
    // When this layout does not ask, confirmado_ is still false and each form's engine asks or not
    // as its own layout says.
    if (!layout_.dialogoImpressao || confirmado_) return corrida();
    ComConfirmacao(invoicing::F_Nota_Avulsa ? &invoicing::F_Nota_Avulsa->PrintDialog1 : nullptr, imp_, [&] {
        confirmado_ = true;
        corrida();
    });
}

// Prints the given notes, or all of the query's notes when the list is empty and the layout does
// not dispatch. The dialog comes before the notes are read or after, as dialogoAntesDasNotas says.
void MotorNotaAvulsa::ExecutaSo(const std::vector<qint64>& sequenciais) {
    ExigeSemTransacao(*db_);
    if (layout_.dialogoImpressao && layout_.dialogoAntesDasNotas && !confirmado_) {
        // Not confirmed: not even the notes are read.
        ComConfirmacao(invoicing::F_Nota_Avulsa ? &invoicing::F_Nota_Avulsa->PrintDialog1 : nullptr, imp_, [&] {
            // Set before the method is entered again, so the second pass skips this branch and
            // goes on to the notes.
            confirmado_ = true;
            ExecutaSo(sequenciais);
        });
        return;
    }
    e_->so = sequenciais;
    std::sort(e_->so.begin(), e_->so.end());
    // A dispatching layout filters even with an empty list: despacha's empty job then opens and
    // closes without printing a note, where an unfiltered run would print them all.
    e_->filtra = !layout_.despacho.empty() || !sequenciais.empty();
    e_->notas = std::make_unique<Query>();
    // A value of ConsultaAvulsa not named in this chain falls through to
    // Notas_Avulsas_Sem_Hora_SQL without any error, so a new kind of query needs its own branch.
    e_->notas->SetSql(sql(layout_.consulta == ConsultaAvulsa::Completa                       ? Notas_Avulsas_SQL
                          : layout_.consulta == ConsultaAvulsa::SemHoraComTipoTransportadora ? Notas_Avulsas_Tipo_Transportadora_SQL
                          : layout_.consulta == ConsultaAvulsa::SemEmpresa                   ? Notas_Avulsas_Sem_Empresa_SQL
                          : layout_.consulta == ConsultaAvulsa::SemHoraComEntidade           ? Notas_Avulsas_Entidade_SQL
                          : layout_.consulta == ConsultaAvulsa::ComFrete                     ? Notas_Avulsas_Frete_SQL
                          : layout_.consulta == ConsultaAvulsa::Propriedade || layout_.consulta == ConsultaAvulsa::Cliente
                              ? Notas_Avulsas_Propriedade_SQL
                              : Notas_Avulsas_Sem_Hora_SQL));
    // Both kinds share one statement and differ in the parameter: the property chosen on the
    // invoice form, or 0 for Cliente and when that form does not exist.
    if (layout_.consulta == ConsultaAvulsa::Propriedade || layout_.consulta == ConsultaAvulsa::Cliente)
        e_->notas->ParamByName(QStringLiteral("propriedade"))
            .setValue(layout_.consulta == ConsultaAvulsa::Propriedade && invoicing::F_Nota_Avulsa
                          ? invoicing::F_Nota_Avulsa->id_propriedade_rural
                          : qint64(0));
    e_->notas->Open();
    // Here the notes are already open when the dialog appears. They are released afterwards
    // whatever the answer was; after a confirmed run imprimeSelecao has already done so.
    if (layout_.dialogoImpressao && !confirmado_) {
        ComConfirmacao(invoicing::F_Nota_Avulsa ? &invoicing::F_Nota_Avulsa->PrintDialog1 : nullptr, imp_, [this] {
            confirmado_ = true;
            imprimeSelecao();
        });
        e_->notas.reset();
        return;
    }
    imprimeSelecao();
}

// Runs the job over the open notes. The numbering rule is settled first, then the printer is set
// up, and only then does the document loop start.
void MotorNotaAvulsa::imprimeSelecao() {
    e_->formulario = false;
    if (layout_.numero != NumeroAvulsa::Gravado) {
        // A configuration without its row does not control the forms.
        const QVariant controla = velmo::RetornaConfig(QStringLiteral("controla_formulario"));
        // The two kinds of form numbering read the same setting in opposite ways. With the value
        // 1, FormularioControlado draws numbers and the others do not; with 0 it is the reverse. A
        // missing setting means stored numbers for both.
        e_->formulario = !controla.isNull() &&
                         (layout_.numero == NumeroAvulsa::FormularioControlado ? controla.toDouble() != 0 : controla.toDouble() == 0);
        if (e_->formulario) {
            // A company with nothing to number from: refused before anything is drawn.
            const QVariant empresa = Sql(sql(Empresa_Sem_Sequencia_Avulsa_SQL)).Value();
            // A null result means that no company lacks a sequence. Otherwise the cursor is
            // released before the message is shown and Abort leaves the run, with the printer not
            // yet opened.
            if (empresa.isValid() && !empresa.isNull()) {
                e_->notas.reset();
                platform::ui::MessageDlg(QString::fromUtf8(kMensagemSemSequencia).arg(empresa.toLongLong()),
                                         platform::ui::MsgDlgType::mtInformation, platform::ui::mbOK);
                rtl::Abort();
            }
        }
    }
    // The page geometry is set before Abrir. Line spacing and the choice of print manager change
    // only when the layout defines them; otherwise the printer keeps what it had.
    imp_.FonteTamanhoPadrao = layout_.pitch;
    if (layout_.defineLpp) imp_.TamanhoQteLPP = layout_.lpp;
    imp_.TamanhoQteLinhas = layout_.linhas;
    imp_.TamanhoQteColunas = layout_.colunas;
    if (layout_.defineGerenciador) imp_.UsaGerenciadorImpr = layout_.gerenciador;
    // A preview the form forces is the form's: the host's printer keeps its own choice.
    rtl::ScopeExit previa{[this, antes = imp_.OpcoesPreview.Preview] {
        // Runs on each way out, exceptions included. The earlier value was captured when the guard
        // was made, which is why the guard has to stand before the assignment that follows it.
        if (layout_.previa) imp_.OpcoesPreview.Preview = antes;
    }};
    if (layout_.previa) imp_.OpcoesPreview.Preview = true;
    imp_.Abrir();
    if (layout_.setup) imp_.Setup();  // its answer is not looked at
    // Each number drawn is held under the company's form lock until the run's transaction ends.
    temposBloqueio_.clear();
    e_->sorteios.clear();
    // Measures when the job is over, one time in milliseconds per number drawn, all up to the same
    // end. Numbers drawn at 0 and 40 ms in a job that ends at 100 ms give 100 and 60. A run left
    // by an exception is measured too.
    rtl::ScopeExit bloqueios{[this] {
        const auto fim = std::chrono::steady_clock::now();
        for (const auto& t : e_->sorteios) temposBloqueio_.push_back(std::chrono::duration<double, std::milli>(fim - t).count());
    }};
    Query* q = e_->notas.get();
    // The cursor is already open, so the first call has to go to the first row and only later
    // calls may advance; otherwise the first note would be skipped.
    bool inicio = true;
    auto escolhida = [&] {
        return !e_->filtra ||
               std::binary_search(e_->so.begin(), e_->so.end(), q->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger());
    };
    // The callbacks share the notes cursor. Only the first one moves it, so prepara, imprimeNota,
    // fecha and abre all see the same note.
    ExecutaDocumentos(*db_, imp_,
                      {[&] {
                           inicio ? q->First() : q->Next();
                           inicio = false;
                           while (!q->Eof() && !escolhida()) q->Next();
                           return !q->Eof();
                       },
                       [&] { return prepara(); },
                       [&] {
                           imprimeNota();
                           // Comes after printing because it stores the number that imprimeNota
                           // settled.
                           fecha();
                       },
                       [&] {
                           // prepara assigns only the queries its layout calls for, and null means
                           // absent, so the old ones must not stay behind for the next note.
                           e_->itens.reset();
                           e_->parcelas.reset();
                           e_->grupos.reset();
                           e_->resumo.reset();
                           e_->classificacoes.reset();
                       }});
    e_->notas.reset();
}

// Describes the instalment the cursor stands on. prepara measures with this text and imprimeNota
// prints it, so a change here affects both in the same way.
QString MotorNotaAvulsa::textoParcela() const {
    // Number, two blanks, due date, two blanks, value.
    Query* p = e_->parcelas.get();
    return p->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString() + QStringLiteral("  ") +
           TextoDaColuna(&p->FieldByName(QStringLiteral("DATA_VENCIMENTO")), QString()) + QStringLiteral("  ") +
           rtl::FormatFloat(QStringLiteral("###,###,##0.00"), p->FieldByName(QStringLiteral("VALOR")).AsDecimal());
}

// Cuts the current item's description. prepara counts these pieces and imprimeNota prints them, so
// both must get them from here or the count no longer fits the sheet. With linhaDeProduto the
// items cursor has to stand on the item, because produto reads it.
QStringList MotorNotaAvulsa::pedacosDescricao(const QString& descricao) const {
    const QString t = layout_.descricaoComoGravada ? descricao : velmo::TextoEmUmaLinha(Rotinas::RemoveAcentos(descricao));
    if (layout_.linhaDeProduto && !produto(t)) return Pedacos(t, layout_.pedacoOutra, layout_.pedacosOutra);
    return Pedacos(t, layout_.pedacoDescricao, layout_.pedacosDescricao);
}

// Tells a product line from another kind of line: quantity not 0, type "P" and a description
// within limiteProduto. The length is that of the text passed in, so with a limit of 40 a text of
// 40 characters passes and one of 41 does not. Layouts without the distinction treat each item as
// a product.
bool MotorNotaAvulsa::produto(const QString& descricaoPreparada) const {
    if (!layout_.linhaDeProduto) return true;
    Query* it = e_->itens.get();
    return it->FieldByName(QStringLiteral("QUANTIDADE")).AsDecimal() != rtl::Decimal(0) &&
           it->FieldByName(QStringLiteral("TIPO")).AsString().trimmed() == QLatin1String("P") &&
           descricaoPreparada.size() <= layout_.limiteProduto;
}

bool MotorNotaAvulsa::produtoCorrente() const {
    return produto(velmo::TextoEmUmaLinha(Rotinas::RemoveAcentos(e_->itens->FieldByName(QStringLiteral("DESCRICAO")).AsString())));
}

// Opens the note's queries, cuts its texts and counts its lines. It returns false when the note
// does not fit the form, and it neither prints nor draws a form number, so a refused note uses
// none up.
bool MotorNotaAvulsa::prepara() {
    // Everything the product block prints is read and counted before anything is drawn.
    Query* n = e_->notas.get();
    e_->itens = layout_.observacoesEntreItens
                    ? abre(layout_.itensPorProduto ? Itens_Observacoes_Produto_Avulsa_SQL : Itens_Observacoes_Avulsa_SQL, "sequencial_nota")
                : abre(layout_.blocosServico      ? Itens_Avulsa_Produtos_SQL
                       : layout_.unidadeDoProduto ? Itens_Avulsa_SQL
                                                  : Itens_Avulsa_Unidade_Linha_SQL,
                       "seq_nota");
    // A layout that places instalments by position but lists no positions leaves the query null,
    // and imprimeNota then skips the block.
    if (layout_.parcelas == ParcelasAvulsa::Primeira)
        e_->parcelas = abre(Parcelas_Gravadas_Avulsa_SQL, "sequencial_nota_saida");
    else if (layout_.parcelas != ParcelasAvulsa::Posicoes || !layout_.posicoes.empty())
        e_->parcelas = abre(Parcelas_Avulsa_SQL, "sequencial_nota_saida");
    if (layout_.observacoesGrupo)
        e_->grupos = abre(layout_.regimeDecreto49113 ? Observacoes_Grupo_Regime_Avulsa_SQL : Observacoes_Grupo_Avulsa_SQL, "sequencial_nota");
    int linhas = 0;
    // An item takes a line even without a description, since its columns need one. Descriptions of
    // three, one and no pieces count as 3 + 1 + 1 = 5.
    for (e_->itens->First(); !e_->itens->Eof(); e_->itens->Next())
        linhas += std::max(1, int(pedacosDescricao(e_->itens->FieldByName(QStringLiteral("DESCRICAO")).AsString()).size()));
    e_->observacoes.clear();
    e_->colunasObservacao.clear();
    e_->corpoFixo = Pedacos(velmo::TextoEmUmaLinha(n->FieldByName(QStringLiteral("OBSERVACOES_CORPO")).AsString()),
                            layout_.pedacoCorpo, layout_.pedacosCorpo);
    // Inside the body this text goes ahead of the group texts and uses up lines like them. The
    // separate copy is emptied so that it does not print a second time at its fixed place.
    if (layout_.observacoesNoCorpo) {
        for (const QString& p : e_->corpoFixo) {
            e_->observacoes << p;
            e_->colunasObservacao.push_back(layout_.colunaCorpo > 0 ? layout_.colunaCorpo : layout_.colunaObservacao);
        }
        e_->corpoFixo.clear();
    }
    e_->corpoLinhas.clear();
    if (layout_.corpoEmLinhas) {
        // Each carriage return ends a line; what follows the last one is a line of its own.
        e_->corpoFixo.clear();
        // Line feeds are dropped and carriage returns split: "A\r\nB\r" becomes A, B and an empty
        // last entry, which is removed. An empty line in the middle is kept and will take up a
        // line of the body.
        for (QString p : Pedacos(n->FieldByName(QStringLiteral("OBSERVACOES_CORPO")).AsString(), layout_.pedacoCorpo, layout_.pedacosCorpo)) {
            p.remove(QLatin1Char('\n'));
            QStringList l = p.split(QLatin1Char('\r'));
            if (l.last().isEmpty()) l.removeLast();
            e_->corpoLinhas << l;
        }
    }
    if (e_->grupos) e_->grupos->First();
    for (; e_->grupos && !e_->grupos->Eof(); e_->grupos->Next()) {
        const QString texto = velmo::TextoEmUmaLinha(e_->grupos->FieldByName(QStringLiteral("OBSERVACAO")).AsString());
        QStringList pedacos;
        if (layout_.pedacosGrupoFixos.empty()) {
            pedacos = Pedacos(texto, layout_.pedacoGrupo, layout_.pedacosGrupo);
        } else {
            // Each piece has its own width, and the start moves on even when a blank piece is
            // dropped. Widths 10 and 5 take characters 0 to 9 and 10 to 14; what follows the last
            // width is not printed.
            int inicio = 0;
            for (int tamanho : layout_.pedacosGrupoFixos) {
                const QString p = texto.mid(inicio, tamanho);
                inicio += tamanho;
                if (!p.trimmed().isEmpty()) pedacos << p;
            }
        }
        // The first piece starts at the observation column and the later ones at
        // colunaGrupoSeguinte, which lets a form indent continuations.
        for (int i = 0; i < pedacos.size(); ++i) {
            e_->observacoes << pedacos[i];
            e_->colunasObservacao.push_back(i == 0 ? layout_.colunaObservacao : layout_.colunaGrupoSeguinte);
        }
    }
    if (!layout_.observacoesNoCorpo) {
        // Outside the body they have their own lines; a note that needs more is refused.
        e_->linhaGrupos = layout_.linhaGrupos;
        int ultima = layout_.ultimaLinhaGrupos;
        if (layout_.gruposAbaixoDe > 0) {
            // The item lines end on line primeiraLinha + linhas - 1; a carried note always ends lower.
            const int seguinte = layout_.primeiraLinha + linhas;
            // One line stays blank below the items: with the first line on 28 and 10 counted
            // lines, the next free one is 38 and the texts start on 39. Once the items reach
            // gruposAbaixoDe, the fixed start stays and the other limit applies.
            if (seguinte < layout_.gruposAbaixoDe) e_->linhaGrupos = seguinte + 1;
            else ultima = layout_.ultimaLinhaGruposFixa;
        }
        // The last line is inclusive: two texts from 41 end on 42. Without texts the sum falls one
        // short of the start.
        if (e_->linhaGrupos + int(e_->observacoes.size()) - 1 > ultima) return false;
    } else {
        linhas += int(e_->observacoes.size());
    }
    // imprimeNota repeats this condition to print the line. The two have to agree, or the count is
    // off by one.
    const bool cif = layout_.linhaCif && n->FieldByName(QStringLiteral("TIPO_FRETE")).AsString() == QLatin1String("1") &&
                     n->FieldByName(QStringLiteral("FRETE")).AsDecimal() > rtl::Decimal(0);
    if (cif) ++linhas;
    e_->linhasCorpo = linhas;
    // With service blocks only the observation lines are held against capacidade. A layout with
    // carried sheets is not refused for length, as its body goes on to the next sheet.
    if (layout_.blocosServico ? int(e_->observacoes.size()) > layout_.capacidade : !layout_.continua && linhas > layout_.capacidade)
        return false;
    // The blocks below the body stop above the next block: a note that needs more lines is refused.
    auto conta = [](Query& q) {
        // Leaves the cursor past the last row, so whoever prints from the query has to start with
        // First.
        int k = 0;
        for (q.First(); !q.Eof(); q.Next()) ++k;
        return k;
    };
    if (layout_.linhaResumo > 0) {
        e_->resumo = abre(Resumo_Icms_Avulsa_SQL, "sequencial_nota_saida");
        const int linhasResumo = conta(*e_->resumo);
        // A limit of 0 means no limit. The next test steps aside for a transport-service note,
        // which prints a statement in place of the rows.
        if (layout_.linhasResumo > 0 && linhasResumo > layout_.linhasResumo) return false;
        // The additional observations start below the third row: a fourth would print under them.
        if (layout_.linhasResumoComAdicionais > 0 && linhasResumo > layout_.linhasResumoComAdicionais && !servicoTransporte() &&
            !velmo::TextoEmUmaLinha(n->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS")).AsString()).isEmpty())
            return false;
        if (layout_.ultimaLinhaAdicionais > 0 && layout_.inicioAdicionais == InicioAdicionais::AposResumoFixa) {
            const int pedacos = int(Pedacos(velmo::TextoEmUmaLinha(n->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS")).AsString()),
                                            layout_.pedacoAdicionais, layout_.pedacosAdicionais).size());
            const int inicio = linhasResumo > 0 ? layout_.linhaAdicionais : layout_.linhaResumo;
            int ultima = inicio - 1;
            for (int i = 0; i < pedacos; ++i) {
                if (i >= 4 && layout_.limiteLinhaAdicionais > 0 && ultima + 1 >= layout_.limiteLinhaAdicionais) break;
                ++ultima;
            }
            if (ultima > layout_.ultimaLinhaAdicionais) return false;
        }
    }
    if (layout_.linhaClassificacoes > 0 && !layout_.colunasClassificacao.empty()) {
        e_->classificacoes = abre(layout_.classificacaoSemCadastro ? Classificacoes_Avulsa_Sem_Cadastro_SQL : Classificacoes_Avulsa_SQL,
                                  "seq_nota");
        // Lines times columns: 3 lines of 4 columns hold 12 codes. A 13th refuses the note only
        // when the layout asks for that; otherwise printing stops at the twelfth.
        const int cabem = layout_.linhasClassificacoes * int(layout_.colunasClassificacao.size());
        if (layout_.recusaClassificacoes && conta(*e_->classificacoes) > cabem) return false;
    }
    // Without this switch, instalments beyond the listed positions are left off the paper.
    if (layout_.recusaParcelasExcedentes && e_->parcelas && conta(*e_->parcelas) > int(layout_.posicoes.size())) return false;
    if (layout_.parcelas == ParcelasAvulsa::Fluindo) {
        // Instalments that would need a line past their area run into the product block.
        QStringList textos;
        for (e_->parcelas->First(); !e_->parcelas->Eof(); e_->parcelas->Next()) textos << textoParcela();
        // Starts at the first instalment line, so a note without instalments is measured as ending
        // there. The flow is computed by the function that imprimeNota prints with.
        int ultima = layout_.linhaParcelas;
        for (const TextoPosicionado& t : ParcelasFluindo(textos, layout_.linhaParcelas, layout_.limiteColunaParcelas))
            ultima = std::max(ultima, t.linha);
        if (ultima > layout_.ultimaLinhaParcelas) return false;
    }
    return true;
}

// The reference holds only while a selection is open, since notas is released at the end of the
// run.
Query& MotorNotaAvulsa::notaCorrente() { return *e_->notas; }

// Empty texts are dropped, but a single blank still reaches the printer. Font 0 stands for "no
// font asked for" and uses the plain call.
void MotorNotaAvulsa::imprime(int linha, int coluna, const QString& texto, unsigned fonte) {
    if (texto.isEmpty()) return;
    if (fonte == 0)
        imp_.Imp(linha, coluna, texto);
    else
        imp_.ImpF(linha, coluna, texto, fonte);
}

// Works out the values that are not a plain column, by the name the layout gives. The field itself
// is passed because some values format with its mask. Names are compared exactly, and an unknown
// one raises an error instead of printing an empty cell.
QString MotorNotaAvulsa::valorNomeado(const QString& nome, const Campo& c) {
    Query* n = e_->notas.get();
    auto col = [&](const char* x) { return n->FieldByName(QLatin1String(x)).AsString(); };
    const bool exterior = col("TIPO_PESSOA") == QLatin1String("E");
    // Pads to at least six digits without cutting: 123 gives 000123 and 1234567 stays whole. The
    // next name keeps the last six digits instead, 234567.
    if (nome == QLatin1String("numero_nota")) return rtl::FormatFloat(QStringLiteral("000000"), (long long)e_->numero);
    if (nome == QLatin1String("numero_seis_digitos")) return rtl::FormatFloat(QStringLiteral("000000"), (long long)(e_->numero % 1000000));
    if (nome == QLatin1String("inscricao_formatada")) {
        // Asked of the database at every print of the header.
        Sql s(sql(Inscricao_Formatada_SQL));
        s.Bind("inscricao", col("INSCRICAO_ESTADUAL_CLIENTE")).Bind("tipo_pessoa", col("TIPO_PESSOA")).Bind("uf", col("UF_CLIENTE"));
        return s.Value().toString();
    }
    if (nome == QLatin1String("numero_digitos")) {
        // Plain digits; a longer number prints its last six.
        const QString t = QString::number(e_->numero);
        return t.size() > 6 ? t.right(6) : t;
    }
    if (nome == QLatin1String("hora_data_saida")) {
        Field& f = n->FieldByName(QStringLiteral("DATA_SAIDA"));
        // Copy counts from 1, so this skips ten characters, the length of a date with a four-digit
        // year, and keeps the time behind them.
        return f.IsNull() ? QString() : rtl::Copy(rtl::DateTimeToStr(f.AsDateTime()), 11, 20);
    }
    if (nome == QLatin1String("cep_formatado")) {
        const QString cep = col("CEP_CLIENTE");
        // 12345678 becomes 12345-678. An empty postal code still prints the hyphen.
        return rtl::Copy(cep, 1, 5) + QLatin1Char('-') + rtl::Copy(cep, 6, 3);
    }
    if (nome == QLatin1String("cliente_codigo_razao")) return col("CODIGO_CLIENTE") + QStringLiteral("- ") + col("RAZAO_SOCIAL_CLIENTE");
    if (nome == QLatin1String("posto_fiscal")) {
        // The code is set per installation, shared with the outgoing form; the form's is the default.
        const LayoutNotaSaida& saida = layout_.postoFiscal();
        // The settings key is built from the outgoing form's name, not this layout's, so renaming
        // that form would lose a code already configured.
        return QStringLiteral("CODIGO DO POSTO FISCAL: ") +
               QSettings().value(QStringLiteral("ImpressaoNotaSaida/%1/PostoFiscal").arg(saida.nome), saida.postoFiscal).toString();
    }
    // This time comes from the workstation, with seconds; the next name asks the server and prints
    // hours and minutes.
    if (nome == QLatin1String("hora_estacao")) return AgoraNaEstacao().time().toString(QStringLiteral("hh:mm:ss"));
    if (nome == QLatin1String("hora_servidor")) return velmo::RetornaDataServidor().time().toString(QStringLiteral("hh:mm"));
    if (nome == QLatin1String("natureza_codigo_descricao"))
        return col("CODIGO_NATUREZA_OPERACAO") + QLatin1Char('-') + col("DESCRICAO_NATUREZA_OPERACAO");
    if (nome == QLatin1String("documento") || nome == QLatin1String("documento_por_tipo")) {
        // A foreign customer's empty document: the forms without that case print the separators.
        if (exterior && nome == QLatin1String("documento")) return QStringLiteral("00.000.000/0000-00");
        const QString g = Rotinas::SomenteNumeros(col("CGC_CLIENTE"));
        return col("TIPO_PESSOA") == QLatin1String("J") ? MascaraCnpj(g) : MascaraCpf(g);
    }
    if (nome == QLatin1String("documento_transportadora")) {
        // Formatted by the carrier's person type; a document without digits prints as stored.
        const QString d = col("CGC_TRANSPORTADORA"), g = Rotinas::SomenteNumeros(d), tipo = col("TIPO_PESSOA_TRANSP");
        if (g.isEmpty()) return d;
        if (tipo == QLatin1String("J")) return MascaraCnpj(g);
        if (tipo == QLatin1String("F")) return MascaraCpf(g);
        return d;
    }
    // Exempt here means a foreign customer. The similar name inscricao_ou_isento goes by another
    // rule: a person of type F without a rural property.
    if (nome == QLatin1String("inscricao")) return exterior ? QStringLiteral("ISENTO") : col("INSCRICAO_ESTADUAL_CLIENTE");
    if (nome == QLatin1String("cfop")) return FormataCfop(col("CODIGO_NATUREZA_OPERACAO"));
    if (nome == QLatin1String("descricao_uma_linha"))
        return velmo::TextoEmUmaLinha(Rotinas::RemoveAcentos(e_->itens->FieldByName(QStringLiteral("DESCRICAO")).AsString()));
    // A note without carrier leaves the carrier's name blank; without ICMS, its base is 0.
    if (nome == QLatin1String("transportadora_ou_branco"))
        return n->FieldByName(QStringLiteral("ENDERECO_TRANSPORTADORA")).IsNull() ? QStringLiteral(" ") : col("RAZAO_SOCIAL_TRANSPORTADORA");
    if (nome == QLatin1String("base_icms_tributada"))
        return rtl::FormatFloat(c.mascara, n->FieldByName(QStringLiteral("IMPOSTO_ICMS")).AsDecimal() == rtl::Decimal(0)
                                               ? rtl::Decimal(0)
                                               : n->FieldByName(QStringLiteral("BASE_ICMS")).AsDecimal());
    if (nome == QLatin1String("inscricao_ou_isento"))
        return col("TIPO_PESSOA") == QLatin1String("F") && n->FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).IsNull()
                   ? QStringLiteral("ISENTO")
                   : col("INSCRICAO_ESTADUAL_CLIENTE");
    // The base and the tax share one test, so they are blanked together. The branch is looked up
    // only when there is a substitution base, since the first half of the test decides the rest.
    if (nome == QLatin1String("base_icms_propria") || nome == QLatin1String("imposto_icms_proprio")) {
        // With substitution a company outside branch SOAP prints no own ICMS.
        const bool semProprio = n->FieldByName(QStringLiteral("BASE_ICMS_SUBSTITUICAO")).AsDecimal() > rtl::Decimal(0) &&
                                velmo::RetornaRamoAtividade(n->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger()).trimmed() !=
                                    QLatin1String("SOAP");
        if (semProprio) return QStringLiteral("0,00");
        return rtl::FormatFloat(c.mascara, n->FieldByName(nome == QLatin1String("base_icms_propria") ? QStringLiteral("BASE_ICMS")
                                                                                                      : QStringLiteral("IMPOSTO_ICMS"))
                                               .AsDecimal());
    }
    // Only freight of type 2 shows its value in the box. Type 1 with a value goes to the CIF line
    // in the body, on layouts that have one.
    if (nome == QLatin1String("frete_caixa"))
        return col("TIPO_FRETE") == QLatin1String("2") ? rtl::FormatFloat(c.mascara, n->FieldByName(QStringLiteral("FRETE")).AsDecimal())
                                                       : QStringLiteral("0,00");
    throw rtl::Exception(QStringLiteral("Valor de impressão desconhecido no leiaute %1: %2.").arg(layout_.nome, nome));
}

// Fetches the raw text from the source the field names, then lets AcabaCampo finish it, whatever
// the source. linhaBloco matters only to fields of a row query; without one, or without open
// items, the column is passed on as null.
QString MotorNotaAvulsa::textoDoCampo(const Campo& c, Query* linhaBloco) {
    QString t;
    switch (c.origem) {
        case Origem::Fixo: t = c.dado; break;
        case Origem::Nota: t = TextoDaColuna(e_->notas->FindField(c.dado), c.mascara); break;
        case Origem::Item: t = TextoDaColuna(e_->itens ? e_->itens->FindField(c.dado) : nullptr, c.mascara); break;
        case Origem::Valor: t = valorNomeado(c.dado, c); break;
        case Origem::Linha: t = TextoDaColuna(linhaBloco ? linhaBloco->FindField(c.dado) : nullptr, c.mascara); break;
    }
    return AcabaCampo(t, c);
}

// Answers a field's condition by name for the current note, item and sheet. An unknown name raises
// an error, so a misspelt condition in a layout shows up when the field is reached instead of
// hiding it.
bool MotorNotaAvulsa::condicao(const QString& nome) {
    // The item's quantity and weight go by its unit.
    const bool kg = e_->itens && e_->itens->FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).AsString() == QLatin1String("KG");
    if (nome == QLatin1String("unidade_kg")) return kg;
    if (nome == QLatin1String("aliquota_icms_vazia") || nome == QLatin1String("aliquota_ipi_vazia") ||
        nome == QLatin1String("aliquota_icms_informada") || nome == QLatin1String("aliquota_ipi_informada")) {
        Field* f = e_->itens ? e_->itens->FindField(nome.contains(QLatin1String("icms")) ? QStringLiteral("ALIQUOTA_ICMS")
                                                                                          : QStringLiteral("ALIQUOTA_IPI"))
                             : nullptr;
        // A rate column that the items query does not have counts as empty, the same as a null.
        const bool vazia = !f || f->IsNull();
        return nome.endsWith(QLatin1String("vazia")) ? vazia : !vazia;
    }
    // The header of a carried note's first sheet, or of the sheets after it.
    if (nome == QLatin1String("primeira_folha")) return !e_->folhas || e_->folhas->folha() == 1;
    // The opposite of primeira_folha. A layout without carried sheets has no paging object and is
    // always on its first sheet, so a pair of fields under these two conditions prints one of
    // them.
    if (nome == QLatin1String("folha_seguinte")) return e_->folhas && e_->folhas->folha() > 1;
    if (nome == QLatin1String("numero_mais_de_seis_digitos")) return e_->numero > 999999;
    // 999999 still counts as six digits; this and the condition before it exclude each other, so a
    // number prints in one of the two places.
    if (nome == QLatin1String("numero_ate_seis_digitos")) return e_->numero <= 999999;
    if (nome == QLatin1String("imprime_tipo_nota")) {
        const rtl::Decimal t = parametro("IMPRIME_TIPO_NOTA");
        return t == rtl::Decimal(1) || t == rtl::Decimal(3);
    }
    if (nome == QLatin1String("ipi_nota")) return parametro("IMPRIME_IPI_NOTA") == rtl::Decimal(1);
    // The exact complement of ipi_nota, which is how a form carries two sets of columns: Weskal's
    // item total stands at 127 under one condition and at 147 under the other.
    if (nome == QLatin1String("sem_ipi_nota")) return parametro("IMPRIME_IPI_NOTA") != rtl::Decimal(1);
    if (nome == QLatin1String("empresa_60")) return e_->notas->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger() == 60;
    if (nome == QLatin1String("outra_unidade_com_quantidade"))
        return !kg && e_->itens && e_->itens->FieldByName(QStringLiteral("QUANTIDADE")).AsDecimal() != rtl::Decimal(0);
    throw rtl::Exception(QStringLiteral("Condição de impressão desconhecida no leiaute %1: %2.").arg(layout_.nome, nome));
}

// Prints a list of fields in the order given. linha matters only to fields on the running line, so
// blocks at fixed places pass 0, and linhaBloco is needed only by fields that read a row query.
void MotorNotaAvulsa::imprimeCampos(const std::vector<Campo>& campos, int linha, Query* linhaBloco) {
    for (const Campo& c : campos) {
        // Tested before the text is built, because building it can query the database.
        if (!c.condicao.isEmpty() && !condicao(c.condicao)) continue;
        QString t = textoDoCampo(c, linhaBloco);
        int coluna = c.coluna;
        // Moves the start instead of printing the padding: three blanks and 12,50 at column 60
        // become 12,50 at column 63, so the blanks overprint nothing. With a prefix the text is
        // left as it is.
        if (layout_.alinhadosSemBrancos && c.alinhamento == Alinhamento::Direita && c.prefixo.isEmpty()) {
            qsizetype brancos = 0;
            while (brancos < t.size() && t[brancos] == QLatin1Char(' ')) ++brancos;
            t = t.mid(brancos);
            coluna += int(brancos);
        }
        // A field on the running line adds its own line as an offset; any other has an absolute
        // line.
        imprime(c.corrente ? linha + c.linha : c.linha, coluna, t, c.fonte);
    }
}

// Prints one accepted note from header to stub. The number comes first because the header shows
// it; the body then moves line by line, and the other blocks stand where the layout puts them.
void MotorNotaAvulsa::imprimeNota() {
    Query* n = e_->notas.get();
    e_->numero = n->FieldByName(QStringLiteral("NOTA_SAIDA")).AsInteger();
    // A note in situation "I" keeps its stored number, so printing it again draws no new form
    // number, and fecha leaves it alone as well.
    if (e_->formulario && n->FieldByName(QStringLiteral("SITUACAO")).AsString() != QLatin1String("I")) {
        // Held under the company's form lock until the run's transaction ends.
        Sql f(sql(Numero_Formulario_SQL));
        e_->numero = f.Bind("empresa", n->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger())
                         .Bind("salta", layout_.numero == NumeroAvulsa::FormularioSalto ? 1 : 0)
                         .Value()
                         .toLongLong();
        // Taken once the number has been obtained, so waiting for the lock is not part of the time
        // measured.
        e_->sorteios.push_back(std::chrono::steady_clock::now());
    }
    // Carried pages: the header on every sheet, the asterisk boxes on all but the last.
    std::unique_ptr<Paginacao> folhas;
    if (layout_.continua) {
        folhas = std::make_unique<Paginacao>(imp_, layout_.paginas,
                                             Paginacao::Ganchos{[this] { imprimeCampos(layout_.cabecalho, 0); },
                                                                [this](const std::vector<Campo>& c) { imprimeCampos(c, 0); }});
        // Has to be set before inicia, because header fields can ask condicao which sheet they are
        // on.
        e_->folhas = folhas.get();
        folhas->inicia(0, 0);
    } else {
        e_->folhas = nullptr;
        imprimeCampos(layout_.cabecalho, 0);
    }

    // The amount in words; the line of its last piece.
    int ultimaExtenso = layout_.linhaExtenso;
    if (layout_.linhaExtenso > 0) {
        rtl::TExtenso extenso;
        extenso.Value = n->FieldByName(QStringLiteral("VALOR_TOTAL")).AsDecimal();
        const QStringList pedacos = Pedacos(extenso.Text().toUpper(), layout_.pedacoExtenso, layout_.pedacosExtenso);
        // ultimaExtenso follows the last piece printed, as instalments can be placed from it. With
        // no pieces it stays on the first line of the block.
        for (int i = 0; i < pedacos.size(); ++i) {
            ultimaExtenso = layout_.linhaExtenso + i;
            imprime(ultimaExtenso, layout_.colunaExtenso, Rotinas::RemoveAcentos(pedacos[i]), 0);
        }
    }

    // Instalments.
    Query* p = e_->parcelas.get();
    if (p) {
    auto imprimeParcela = [&](int linha, const PosicaoTitulo& s) {
        imprime(linha, s.numero, p->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), 0);
        imprime(linha, s.vencimento, TextoDaColuna(&p->FieldByName(QStringLiteral("DATA_VENCIMENTO")), QString()), 0);
        imprime(linha, s.valor,
                Rotinas::AlinhaDireita(rtl::FormatFloat(QStringLiteral("###,###,##0.00"), p->FieldByName(QStringLiteral("VALOR")).AsDecimal()),
                                       layout_.larguraValorParcela),
                0);
    };
    // prepara laid out the same texts with the same limits and refused the note if they ran too
    // low, so these lines lie within the area.
    if (layout_.parcelas == ParcelasAvulsa::Fluindo) {
        QStringList textos;
        for (p->First(); !p->Eof(); p->Next()) textos << textoParcela();
        for (const TextoPosicionado& t : ParcelasFluindo(textos, layout_.linhaParcelas, layout_.limiteColunaParcelas))
            imprime(t.linha, t.coluna, t.texto, 0);
    } else if (layout_.parcelas == ParcelasAvulsa::Primeira) {
        p->First();
        if (!p->Eof()) {
            // The note's own number before what follows the title number's first "-" (all of it without one).
            const QString titulo = p->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();
            // For note 700, the title 5521-2 prints as 700-2. Without a hyphen indexOf gives -1,
            // the cut starts at 0, and 5521 prints as 700-5521.
            imprime(layout_.linhaParcelas, layout_.colunasParcela.numero,
                    QStringLiteral("Titulo : ") + QString::number(e_->numero) + QLatin1Char('-') + titulo.mid(titulo.indexOf(QLatin1Char('-')) + 1) +
                        QStringLiteral("  VENC : ") + TextoDaColuna(&p->FieldByName(QStringLiteral("DATA_VENCIMENTO")), QString()) +
                        QStringLiteral(" Valor : ") + TextoDaColuna(&p->FieldByName(QStringLiteral("VALOR")), QString()),
                    0);
        }
    } else if (layout_.parcelas == ParcelasAvulsa::Linhas) {
        // With parcelasAposExtenso the first instalment goes on the line of the last piece of the
        // amount in words, and the others follow below it.
        const int primeira = layout_.parcelasAposExtenso ? ultimaExtenso : layout_.linhaParcelas;
        int i = 0;
        for (p->First(); !p->Eof() && i < layout_.maximoParcelas; p->Next(), ++i) imprimeParcela(primeira + i, layout_.colunasParcela);
    } else if (layout_.parcelas == ParcelasAvulsa::Empilhadas) {
        // One position serves three lines: the number on its line, the due date two below and the
        // value three below. Position 26 therefore prints on 26, 28 and 29.
        std::size_t i = 0;
        for (p->First(); !p->Eof() && i < layout_.posicoes.size(); p->Next(), ++i) {
            const PosicaoTitulo& s = layout_.posicoes[i];
            imprime(s.linha, s.numero, Rotinas::AlinhaDireita(p->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), 20), 0);
            imprime(s.linha + 2, s.vencimento,
                    Rotinas::AlinhaDireita(TextoDaColuna(&p->FieldByName(QStringLiteral("DATA_VENCIMENTO")), QString()), 20), 0);
            imprime(s.linha + 3, s.valor,
                    Rotinas::AlinhaDireita(rtl::FormatFloat(QStringLiteral("###,###,##0.00"), p->FieldByName(QStringLiteral("VALOR")).AsDecimal()), 20),
                    0);
        }
    } else {
        std::size_t i = 0;
        for (p->First(); !p->Eof() && i < layout_.posicoes.size(); p->Next(), ++i) imprimeParcela(layout_.posicoes[i].linha, layout_.posicoes[i]);
    }

    }

    // Product block: items and their description pieces, the observation lines, the blank line,
    // the CIF line. Each body line moves the running line down one (on carried pages, by the
    // paging, which carries a full sheet over).
    Query* it = e_->itens.get();
    // Starts one line above the body, because proxima moves first and returns the line to print
    // on.
    int linha = layout_.primeiraLinha - 1, contadas = 0;
    // Each call uses up a body line and, on carried sheets, may start a new sheet. Call it once
    // for each line to be printed and keep the result.
    auto proxima = [&] {
        ++contadas;
        return linha = folhas ? folhas->proxima() : linha + 1;
    };
    for (it->First(); !layout_.blocosServico && !it->Eof(); it->Next()) {
        // An item id of 0 marks an observation row among the items. It prints its pieces alone,
        // with no columns and nothing added to the carried total.
        if (layout_.observacoesEntreItens && it->FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).AsInteger() == 0) {
            // Its blank line spends a place on the sheet like its pieces.
            proxima();
            const QString texto = it->FieldByName(QStringLiteral("OBSERVACAO")).AsString();
            int inicio = 0;
            for (int tamanho : layout_.pedacosObservacaoItem) {
                const QString pedaco = texto.mid(inicio, tamanho);
                inicio += tamanho;
                // The first empty piece ends the text, before a line is spent on it.
                if (pedaco.isEmpty()) break;
                imprime(proxima(), layout_.colunaObservacao, pedaco, layout_.fonteObservacaoItem);
            }
            continue;
        }
        // Kept because the item's columns and the first piece of its description share this line.
        const int primeiraDoItem = proxima();
        const bool deProduto = produtoCorrente();
        imprimeCampos(deProduto ? layout_.linhaItem : layout_.linhaItemOutra, primeiraDoItem);
        // The carried amount holds every product item whose first line printed.
        if (folhas && deProduto) folhas->soma(it->FieldByName(QStringLiteral("VALOR_TOTAL")).AsDecimal());
        const QStringList pedacos = pedacosDescricao(it->FieldByName(QStringLiteral("DESCRICAO")).AsString());
        // A form that breaks once a sheet is full does so only for a note longer than a sheet.
        const bool quebraAoFim = folhas && layout_.paginas.momento == MomentoQuebra::AoFimDaLinha &&
                                 e_->linhasCorpo > layout_.paginas.capacidade;
        for (int i = 0; i < pedacos.size(); ++i) {
            // Only pieces after the first ask for a new line, which matches the count made in
            // prepara.
            imprime(i == 0 ? primeiraDoItem : proxima(), layout_.colunaDescricao, pedacos[i], layout_.fonteDescricao);
            if (quebraAoFim) folhas->fimDaLinha();
        }
        // An item without a description has still filled a line, and the loop above reported
        // nothing, so the end of that line is reported here.
        if (quebraAoFim && pedacos.isEmpty()) folhas->fimDaLinha();
        if (folhas) folhas->fimDoItem();
    }
    for (const QString& l : e_->corpoLinhas) imprime(proxima(), layout_.colunaCorpo, l, 0);
    if (layout_.blocosServico) {
        imprimeBlocos(*it, e_->observacoes);
    } else if (layout_.observacoesNoCorpo) {
        for (int i = 0; i < e_->observacoes.size(); ++i) imprime(proxima(), e_->colunasObservacao[size_t(i)], e_->observacoes[i], 0);
    } else {
        // These texts stand on their own lines, worked out in prepara, and do not move the running
        // line.
        for (int i = 0; i < e_->observacoes.size(); ++i)
            imprime(e_->linhaGrupos + i, e_->colunasObservacao[size_t(i)], e_->observacoes[i], 0);
        for (int i = 0; i < e_->corpoFixo.size(); ++i)
            imprime(layout_.linhaCorpo + i, layout_.colunaCorpo > 0 ? layout_.colunaCorpo : layout_.colunaObservacao, e_->corpoFixo[i], 0);
    }
    if (layout_.linhaCif && n->FieldByName(QStringLiteral("TIPO_FRETE")).AsString() == QLatin1String("1") &&
        n->FieldByName(QStringLiteral("FRETE")).AsDecimal() > rtl::Decimal(0)) {
        // The blank line is not a counted line.
        if (!folhas && contadas < layout_.linhaEmBrancoAbaixoDe) ++linha;
        // For a short body on a single sheet the running line was moved down once more just above:
        // after 9 lines from 30 it stands on 38, skips 39, and this text prints on 40.
        const int l = proxima();
        imprime(l, layout_.colunaCif,
                QString::fromUtf8(motoravulsa::kLinhaCif) +
                    rtl::FormatFloat(QStringLiteral("#,###,##0.00"), n->FieldByName(QStringLiteral("FRETE")).AsDecimal()),
                0);
    }

    imprimeCampos(layout_.rodape, 0);

    // Additional data: the producer line, the additional observations.
    int adicional = layout_.linhaProdutor;
    if (layout_.linhaProdutor > 0) {
        const QString sif = n->FieldByName(QStringLiteral("SIF")).AsString().trimmed();
        const int empresa = int(n->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
        const bool semProdutor = std::find(layout_.semProdutor.begin(), layout_.semProdutor.end(), empresa) != layout_.semProdutor.end();
        // The line needs an SIF number unless the layout prints it always, and the companies in
        // semProdutor get none in either case.
        if ((!sif.isEmpty() || layout_.produtorSempre) && !semProdutor) {
            QString nome = n->FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).AsString();
            // For a company in the list, the name set on the installation comes first and the
            // layout's name is its default; other companies print their own name from the note.
            for (const Produtor& pr : layout_.produtores)
                if (pr.empresa == empresa)
                    nome = QSettings().value(QStringLiteral("ImpressaoNotaAvulsa/%1/Produtor%2").arg(layout_.nome).arg(empresa), pr.nome).toString();
            const QString junta = QStringLiteral("MERCADORIA PRODUZIDA POR ") + nome + QStringLiteral(" SIF ") + sif;
            const QString texto = layout_.produtorSempre ? junta : velmo::TextoEmUmaLinha(junta);
            // A width or column of 0 falls back to those of the additional observations. adicional
            // moves down with each piece, so observations that follow the producer start below its
            // last line.
            for (const QString& pedaco : Pedacos(texto, layout_.pedacoProdutor > 0 ? layout_.pedacoProdutor : layout_.pedacoAdicionais,
                                                 layout_.pedacosProdutor))
                imprime(adicional++, layout_.colunaProdutor > 0 ? layout_.colunaProdutor : layout_.colunaAdicionais, pedaco, 0);
        }
    }
    int linhasResumo = 0;
    if (e_->resumo)
        for (e_->resumo->First(); !e_->resumo->Eof(); e_->resumo->Next()) ++linhasResumo;
    // Without a producer line and without another rule for the start there is no line to print on,
    // so the observations and the closing texts are skipped.
    if (layout_.linhaProdutor > 0 || layout_.inicioAdicionais != InicioAdicionais::AposProdutor) {
        if (layout_.inicioAdicionais == InicioAdicionais::Fixa) adicional = layout_.linhaAdicionais;
        // The heading takes linhaResumo and the rows follow it: with the heading on 57 and three
        // rows on 58 to 60, the observations start on 61.
        if (layout_.inicioAdicionais == InicioAdicionais::AposResumo) adicional = layout_.linhaResumo + linhasResumo + 1;
        if (layout_.inicioAdicionais == InicioAdicionais::AposResumoFixa)
            adicional = linhasResumo > 0 ? layout_.linhaAdicionais : layout_.linhaResumo;
        // Unlike the rule above it, a note without tax rows starts on the heading's own line.
        if (layout_.inicioAdicionais == InicioAdicionais::AbaixoDoResumo)
            adicional = linhasResumo > 0 ? layout_.linhaResumo + linhasResumo + 1 : layout_.linhaResumo;
        QString adicionais = n->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS")).AsString();
        if (layout_.adicionaisSemAcentos) adicionais = Rotinas::RemoveAcentos(adicionais);
        const QStringList pedacos = Pedacos(velmo::TextoEmUmaLinha(adicionais), layout_.pedacoAdicionais, layout_.pedacosAdicionais);
        const int primeiraAdicional = adicional;
        for (int i = 0; i < pedacos.size(); ++i) {
            // The same stop as in prepara: the first four pieces print regardless, later ones only
            // above the limit. Change both together.
            if (i >= 4 && layout_.limiteLinhaAdicionais > 0 && adicional >= layout_.limiteLinhaAdicionais) break;
            imprime(adicional++, layout_.colunaAdicionais, pedacos[i], layout_.fonteAdicionais);
        }
        // Passes the last line used. Two pieces from 61 leave adicional on 63 and pass 62; without
        // pieces the maximum keeps it at 61 instead of 60.
        imprimeFinais(std::max(primeiraAdicional, adicional - 1));
    }
    if (e_->resumo) {
        Query* r = e_->resumo.get();
        int l = layout_.linhaResumo;
        // The statement takes the place of the heading and the rows, which is why prepara does not
        // hold the rows of such a note against the observations.
        if (servicoTransporte()) {
            imprimeServicoTransporte(l);
        } else {
            if (linhasResumo > 0 || layout_.tituloResumoSempre) imprime(l, layout_.colunaTituloResumo, layout_.tituloResumo, 0);
            // The line goes up before each row, so the first row prints just below the heading,
            // whether or not the heading was printed.
            for (r->First(); !r->Eof(); r->Next()) imprimeCampos(layout_.resumo, ++l, r);
        }
    }
    if (layout_.linhaVencimentos > 0) {
        // One title: its date after the label; several: " / " before each date, in date order.
        auto v = abre(Vencimentos_Avulsa_SQL, "sequencial_nota_saida");
        QString texto = QStringLiteral("Data Vencimento: ");
        for (v->First(); !v->Eof(); v->Next()) {
            if (v->FieldByName(QStringLiteral("TITULOS")).AsInteger() > 1) texto += QStringLiteral(" / ");
            texto += TextoDaColuna(&v->FieldByName(QStringLiteral("DATA_VENCIMENTO")), QString());
        }
        // Cut to pedacoVencimentos characters, so with many titles the last dates are left off.
        imprime(layout_.linhaVencimentos, layout_.colunaVencimentos, texto.left(layout_.pedacoVencimentos), 0);
    }
    if (e_->classificacoes) {
        Query* r = e_->classificacoes.get();
        const std::size_t porLinha = layout_.colunasClassificacao.size();
        const std::size_t cabem = std::size_t(layout_.linhasClassificacoes) * porLinha;
        std::size_t i = 0;
        // Fills the grid row by row: with 3 columns the sixth code, i = 5, goes one line down in
        // the third column. porLinha is not 0 here, as prepara opens the query only for a layout
        // with columns.
        for (r->First(); !r->Eof() && i < cabem; r->Next(), ++i)
            imprime(layout_.linhaClassificacoes + int(i / porLinha), layout_.colunasClassificacao[i % porLinha],
                    r->FieldByName(QStringLiteral("CODIGO_CLASSIFICACAO")).AsString() + QLatin1Char('-') +
                        r->FieldByName(QStringLiteral("CLASSIFICACAO_FISCAL")).AsString(),
                    0);
    }
    imprimeCampos(layout_.canhoto, 0);
    if (layout_.linhaCopia > 0) {
        imprimeCampos(layout_.cabecalhoCopia, 0);
        // Starts one line above, since each item moves down before it prints. The items are read
        // again from the first, without their description pieces, so each takes one line of the
        // copy.
        int l = layout_.linhaCopia - 1;
        for (it->First(); !it->Eof(); it->Next()) imprimeCampos(layout_.copia, ++l);
    }
    // Comes after the stub and the copy, when nothing more is printed for the note. The borrowed
    // pointer is then cleared, because the paging object ends with this method.
    if (folhas) folhas->termina();
    e_->folhas = nullptr;
}

// Marks the current note as closed. It relies on the notes cursor still standing on the note just
// printed and on numero holding its number. A note in situation "I" is left untouched.
void MotorNotaAvulsa::fecha() {
    Query* n = e_->notas.get();
    if (n->FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("I")) return;
    Sql f(layout_.etiquetaSoConsultas ? QString::fromUtf8(Fecha_Avulsa_SQL) : sql(Fecha_Avulsa_SQL));
    // The number is passed in either case, and grava_numero tells the statement whether the layout
    // wants it stored.
    f.Bind("sequencial_nota_saida", n->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger())
        .Bind("nota", (long long)e_->numero)
        .Bind("empresa", n->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger())
        .Bind("grava_numero", layout_.gravaNumero ? 1 : 0)
        .Exec();
    // Runs only when the controlled kind of numbering really drew numbers in this run; a form that
    // fell back on stored numbers skips it.
    if (layout_.numero == NumeroAvulsa::FormularioControlado && e_->formulario)
        Sql(sql(Serie_Formulario_Avulsa_SQL)).Bind("sequencial_nota_saida", n->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger()).Exec();
}

}  // namespace printing
