/*
 * Checks the tax codes, rates, values, CFOP and credits of an entry item against the database,
 * tells the user why something is refused, and opens, locks or clears the edits and release boxes
 * to suit the code. Each check reads the row of its code first, since the tax type in it decides
 * everything after. The reads go through LeiturasDaExecucao: while one of its objects lives, a row
 * already read is served from memory, and otherwise each call asks the database. That store is
 * plain static state without a lock, so it belongs to one thread. The ICMS relief calculation at
 * the end is pure arithmetic and uses none of this.
 */
#include "purchase/taxrules/U_ValidacaoImpostoEntrada.h"

#include <QHash>

#include <unordered_map>

#include "platform/db/Sql.h"
#include "platform/ui/Dialogs.h"
#include "purchase/taxrules/U_RegraImpostoEntrada_SQL.h"

namespace purchase::taxrules {

using namespace platform::ui;
using platform::db::Sql;
using rtl::Decimal;

namespace {

// The result is constantly false, so a check can return the refusal directly, or store it and go
// on to set its controls.
bool recusa(const char* mensagem) {
    MessageDlg(QString::fromUtf8(mensagem), MsgDlgType::mtError, mbOK);
    return false;
}

// An unbound edit, a null and a blank text all count as not above zero, so a missing entry is
// refused just like a typed zero. The blank test comes before the text is taken as a number.
bool maiorQueZero(DBEdit* e) {
    auto* f = e ? e->BoundField() : nullptr;
    if (!f || f->IsNull() || f->AsString().trimmed().isEmpty()) return false;
    return f->AsDecimal() > Decimal();
}

// The zero goes to the bound field, not to the edit's text, so an edit without a field is left as
// it is.
void zera(DBEdit* e) {
    if (auto* f = e ? e->BoundField() : nullptr) f->SetValue(0);
}

// A rate edit open (window) or closed (menu).
void abre(DBEdit* e, bool sim) {
    // The helpers that take a control accept null, so a check can be called with just the controls
    // a screen has.
    if (!e) return;
    e->setEnabled(sim);
    SetColor(e, sim ? clWindow() : clMenu());
}

// A value edit released for typing or locked to the computed value.
void libera(DBEdit* e, bool sim) {
    if (!e) return;
    // This locks by read-only and not by disabling, which is left to abre, because the PIS/Cofins
    // check applies both to the same value edit.
    e->setReadOnly(!sim);
    SetColor(e, sim ? QColor(255, 255, 174) : clBtnFace());
    SetFontColor(e, sim ? QColor(Qt::black) : QColor(128, 128, 128));
}

// A missing box counts as unticked, which keeps the computed value locked.
bool marcado(DBCheckBox* c) { return c && c->isChecked(); }

// A release box open, or closed and unticked.
void habilitaMarca(DBCheckBox* c, bool sim) {
    if (!c) return;
    c->setEnabled(sim);
    if (!sim && c->isChecked()) {
        // While the record is being edited the unticked value is written to the field, so the
        // record changes with the box; otherwise only the box itself is changed.
        if (auto* f = c->BoundField(); f && c->DataSet() && c->DataSet()->Editing()) f->SetValue(c->ValueUnchecked);
        else c->setChecked(false);
    }
}

// The statement given must take CFOP and CODIGO and return a DESCRICAO column. The description is
// filled when the code is allowed and cleared when it is not, so a refused code never keeps the
// text of the one before it.
bool validaCredito(const char* sql, const char* mensagem, platform::ui::DataLink* descricao, double cfop, qint64 codigo) {
    const auto q = LeiturasDaExecucao::Le(sql, {{"CFOP", cfop}, {"CODIGO", codigo}});
    platform::db::Field* f = descricao ? descricao->BoundField() : nullptr;
    if (q->existe()) {
        if (f) f->SetValue(q->valor("DESCRICAO"));
        return true;
    }
    if (f) f->Clear();
    MessageDlg(QString::fromUtf8(mensagem) + Decimal::fromDouble(cfop).normalized().toString() + QStringLiteral("! "), MsgDlgType::mtError, mbOK);
    return false;
}

}  // namespace

namespace {

// The rows of the run in course, by text and values; none outside a run. Hashed: a run over a
// note's items asks it several times an item.
using ChaveLeitura = std::pair<const char*, QByteArray>;
// The address of the SQL text is the seed and is also compared as part of the key, so the texts
// must be constants that stay in place. A buffer refilled with another statement would find the
// rows of the first.
struct HashLeitura {
    size_t operator()(const ChaveLeitura& k) const { return qHash(k.second, size_t(reinterpret_cast<quintptr>(k.first))); }
};
// Null means no run is open. The outermost LeiturasDaExecucao object creates and deletes the map.
std::unordered_map<ChaveLeitura, std::shared_ptr<const LeiturasDaExecucao::Linha>, HashLeitura>* leiturasDaExecucao = nullptr;
// The last number only grows, so a run never gets the number of an earlier one: the first is 1,
// the current number falls back to 0 after it, and the next is 2.
quint64 execucaoAtual = 0, ultimaExecucao = 0;

}  // namespace

// An object made while a run is open joins it: propria_ is not set, and its destructor then leaves
// the rows alone for the outer object.
LeiturasDaExecucao::LeiturasDaExecucao() {
    if (leiturasDaExecucao) return;
    leiturasDaExecucao = new std::unordered_map<ChaveLeitura, std::shared_ptr<const Linha>, HashLeitura>;
    execucaoAtual = ++ultimaExecucao;
    propria_ = true;
}

// Zero means outside a run. A caller that keeps this number beside a result can tell later whether
// the same run is still open.
quint64 LeiturasDaExecucao::Atual() { return execucaoAtual; }

LeiturasDaExecucao::~LeiturasDaExecucao() {
    if (!propria_) return;
    // Rows already handed out survive this, because their holders share ownership of them.
    delete leiturasDaExecucao;
    leiturasDaExecucao = nullptr;
    execucaoAtual = 0;
}

const LeiturasDaExecucao::Linha::Coluna* LeiturasDaExecucao::Linha::coluna(const char* nome) const {
    // A row has a few columns: compared in place, with no upper-case copy of the name per read.
    const QLatin1StringView procurado(nome);
    for (const auto& [chave, c] : colunas_)
        if (chave.compare(procurado, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

// A column that is not in the row reads as null, and so does every column when the statement found
// nothing. Use existe to tell a missing row from an empty value.
bool LeiturasDaExecucao::Linha::nulo(const char* c) const {
    const Coluna* k = coluna(c);
    return !k || k->nulo;
}

QString LeiturasDaExecucao::Linha::texto(const char* c) const {
    const Coluna* k = coluna(c);
    return k ? k->texto : QString();
}

// A text column gives 0 here even when it holds digits, because its number is never read; such a
// column is read by texto or valor.
qint64 LeiturasDaExecucao::Linha::inteiro(const char* c) const {
    const Coluna* k = coluna(c);
    return k ? k->inteiro : 0;
}

QVariant LeiturasDaExecucao::Linha::valor(const char* c) const {
    const Coluna* k = coluna(c);
    return k ? k->valor : QVariant();
}

// Returns the first row of the statement, never a null pointer. Inside a run the answer is kept
// under the statement and its parameter values, so later changes in the database are not seen
// until the run ends.
std::shared_ptr<const LeiturasDaExecucao::Linha> LeiturasDaExecucao::Le(const char* sql, const platform::db::Params& params) {
    const auto le = [&] {
        auto linha = std::make_shared<Linha>();
        Linha& l = *linha;
        Sql leitura(sql, params);
        auto& q = leitura.Open();
        // An empty result is a row too, without existe_ set, so callers can use the pointer at
        // once and a run also remembers that nothing was found.
        if (q.IsEmpty()) return std::shared_ptr<const Linha>(linha);
        l.existe_ = true;
        for (int i = 0; i < q.FieldCount(); ++i) {
            const platform::db::Field& f = q.Fields(i);
            Linha::Coluna c;
            c.nulo = f.IsNull();
            if (!c.nulo) {
                // A text column has no number to read (its reading as one would be an error).
                const bool texto = f.DataType() == platform::db::FieldType::String || f.DataType() == platform::db::FieldType::Memo;
                c = {false, f.AsString(), texto ? 0 : f.AsInteger(), f.Value()};
            }
            // This keeps the first column for statements whose expression has no name of its own.
            // It must come before the next line, which moves c away.
            if (i == 0) l.primeiro_ = c.valor;
            l.colunas_.emplace(f.FieldName().toUpper(), std::move(c));
        }
        return std::shared_ptr<const Linha>(linha);
    };
    if (!leiturasDaExecucao) return le();
    // The key: each name and value in its own bits (numbers and texts are not written out as
    // the server reads them), built in one buffer kept from call to call.
    static QByteArray chave;
    // Resizing to zero keeps the allocated memory, which clear would give up.
    chave.resize(0);
    const auto poe = [](const void* p, qsizetype n) { chave.append(static_cast<const char*>(p), n); };
    for (int i = 0; i < params.count(); ++i) {
        const platform::db::Param& p = params[i];
        // The length goes ahead of the characters so that neighbouring parts cannot run together:
        // without it, AB followed by C would give the same bytes as A followed by BC.
        const qsizetype tamanho = p.name().size();
        poe(&tamanho, sizeof tamanho);
        poe(p.name().constData(), tamanho * qsizetype(sizeof(QChar)));
        const QVariant& v = p.value();
        // The type is part of the key, with 0 for null, so a null differs from a zero or an empty
        // text. An int 5 and a 64-bit 5 make two keys, which costs a second read but cannot return
        // a wrong row.
        const int tipo = p.isNull() ? 0 : v.typeId();
        poe(&tipo, sizeof tipo);
        switch (tipo) {
        case 0: break;
        case QMetaType::Int: case QMetaType::LongLong: case QMetaType::Short: case QMetaType::UInt: case QMetaType::Bool: {
            const qint64 n = v.toLongLong();
            poe(&n, sizeof n);
            break;
        }
        case QMetaType::Double: {
            const double d = v.toDouble();
            poe(&d, sizeof d);
            break;
        }
        case QMetaType::QString: {
            const QString& t = *static_cast<const QString*>(v.constData());
            const qsizetype n = t.size();
            poe(&n, sizeof n);
            poe(t.constData(), n * qsizetype(sizeof(QChar)));
            break;
        }
        default: {
            QByteArray w;
            // Other types are keyed by their wire form, with the data type and the length in front
            // so that equal bytes of different types stay apart.
            p.toWire(w);
            const int f = int(p.dataType());
            const qsizetype n = w.size();
            poe(&f, sizeof f);
            poe(&n, sizeof n);
            chave += w;
        }
        }
    }
    auto it = leiturasDaExecucao->find({sql, chave});
    if (it == leiturasDaExecucao->end()) {
        // The read runs before anything is stored, so if it throws, the map is unchanged and the
        // next call tries again.
        auto linha = le();
        // A copy of its own: the buffer is written again at the next call.
        it = leiturasDaExecucao->emplace(std::pair{sql, QByteArray(chave.constData(), chave.size())}, std::move(linha)).first;
    }
    return it->second;
}

// An unknown CST returns at once and leaves the controls alone. A refused rate or value only sets
// the result, and the controls are still adjusted to the CST.
bool ValidaSituacaoTributariaICMS(const QString& cst, bool exigeValores, DBEdit* aliquota, int transferencia, DBEdit* valor,
                                  DBCheckBox* liberado, const QString& categoria, int regimeEspecial) {
    // 1.
    bool numero = false;
    // The category comes as text; anything that is not a number is looked up as 0.
    const qint64 chave = categoria.trimmed().toLongLong(&numero);
    const int ressarcimento = LeiturasDaExecucao::Le(Q_RessarcimentoSTCategoria_SQL, {{"CATEGORIA", numero ? chave : 0}})->primeiro().toInt();
    // 2.
    const auto q = LeiturasDaExecucao::Le(Q_SituacaoTributariaICMS_SQL, {{"CODIGO", cst}});
    if (!q->existe()) return recusa("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!");
    const int tipo = int(q->inteiro("CODIGO_TIPO_TRIBUTACAO"));
    const bool diferimento = q->inteiro("DIFERIMENTO") != 0;
    // 3. A deferring CST takes a zero value.
    bool resultado = true;
    // A category with ressarcimento_st set skips the demand for a rate and value above zero.
    if (ressarcimento == 0 && tipo == 1 && exigeValores) {
        if (!maiorQueZero(aliquota)) resultado = recusa("A alíquota de ICMS deve ser maior que zero. Por favor verifique!");
        else if (!maiorQueZero(valor) && !diferimento) resultado = recusa("O valor de ICMS deve ser maior que zero. Por favor verifique!");
    }
    // 4. A transfer or special-regime category keeps "090" open.
    const bool especial = transferencia == 1 || regimeEspecial == 1;
    const bool c090 = cst.trimmed() == QLatin1String("090");
    // With a transfer category and type 3, CST 090 keeps the rate open, while 041 closes it and
    // zeroes rate and value even if values are required. An ordinary category closes it only when
    // values are not required.
    if (tipo != 1 && ((!exigeValores && !especial) || (especial && !c090))) {
        abre(aliquota, false);
        zera(aliquota);
        zera(valor);
    } else {
        abre(aliquota, true);
    }
    // 5.
    if (liberado) {
        const bool permite = tipo == 1 || (especial && c090);
        habilitaMarca(liberado, permite);
        // The box is read after habilitaMarca, which may just have unticked it.
        libera(valor, marcado(liberado) && permite);
    }
    return resultado;
}

// Unlike the ICMS check, each refusal here returns before any control is changed, so what the user
// typed stays in place for correction.
bool ValidaSituacaoTributariaIPI(const QString& cst, bool exigeValores, DBEdit* aliquota, DBEdit* valor, DBCheckBox* liberado) {
    // 1.
    const auto q = LeiturasDaExecucao::Le(Q_SituacaoTributariaIPI_SQL, {{"CODIGO", cst}});
    if (!q->existe()) return recusa("Código Situação Tributária de IPI não cadastrado. Por Favor verifique!");
    // 2.
    if (q->texto("OPERACAO") != QLatin1String("E"))
        return recusa("Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!");
    const int tipo = int(q->inteiro("CODIGO_TIPO_TRIBUTACAO"));
    const bool zero = q->inteiro("TRIBUTADO_ALIQUOTA_ZERO") == 1;
    // 3-4.
    if (tipo == 1 && !zero && exigeValores) {
        if (!maiorQueZero(aliquota)) return recusa("A alíquota de IPI deve ser maior que zero. Por favor verifique!");
        if (!maiorQueZero(valor)) return recusa("O valor de IPI deve ser maior que zero. Por favor verifique!");
    }
    // 5.
    if (exigeValores || (tipo == 1 && !zero)) {
        // When values are required the rate stays open for any code, even one of another type or
        // rated at zero.
        abre(aliquota, true);
    } else {
        abre(aliquota, false);
        zera(aliquota);
        zera(valor);
    }
    // 6.
    if (liberado) {
        habilitaMarca(liberado, tipo == 1);
        libera(valor, marcado(liberado) && tipo == 1);
    }
    return true;
}

bool ValidaSituacaoTributariaPISCOFINS(const QString& cst, bool exigeValores, DBEdit* aliquotaPis, DBEdit* valorPis, DBEdit* aliquotaCofins,
                                       DBEdit* valorCofins, DBCheckBox* liberadoPis, DBCheckBox* liberadoCofins) {
    // 1.
    const auto q = LeiturasDaExecucao::Le(Q_SituacaoTributariaPISCOFINS_SQL, {{"CODIGO", cst}});
    if (!q->existe()) return recusa("Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!");
    const int tipo = int(q->inteiro("CODIGO_TIPO_TRIBUTACAO"));
    const bool zero = q->inteiro("TRIBUTADO_ALIQUOTA_ZERO") == 1;
    // Acceptance has to be earned by a branch below: a type other than 1, 2 or 3 that is not
    // zero-rated matches none of them and stays refused.
    bool resultado = false;
    // 2-5; a refusal after the row was found still sets the boxes.
    if (q->texto("OPERACAO") != QLatin1String("E")) {
        recusa("Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!");
    } else if (tipo == 1 && !zero && exigeValores && (!maiorQueZero(aliquotaPis) || !maiorQueZero(aliquotaCofins))) {
        recusa("A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!");
    } else if (tipo == 1 && !zero && exigeValores && (!maiorQueZero(valorPis) || !maiorQueZero(valorCofins))) {
        recusa("O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!");
    } else if (tipo == 2 || zero) {
        // The zero-rate flag outweighs the type: a type 1 code with it set lands here, and all
        // four edits are closed and zeroed even when values are required.
        for (DBEdit* e : {aliquotaPis, valorPis, aliquotaCofins, valorCofins}) {
            abre(e, false);
            zera(e);
        }
        resultado = true;
    } else if (tipo == 1 || tipo == 3) {
        for (DBEdit* e : {aliquotaPis, valorPis, aliquotaCofins, valorCofins}) abre(e, true);
        resultado = true;
    }
    // 6.
    for (const auto& [marca, valor] : {std::pair{liberadoPis, valorPis}, std::pair{liberadoCofins, valorCofins}}) {
        if (!marca) continue;
        habilitaMarca(marca, tipo == 1 || tipo == 3);
        // By now habilitaMarca has unticked the box for other types, so their value ends locked
        // without a second test of the type.
        libera(valor, marcado(marca));
    }
    return resultado;
}

// The statement returns an entry row whenever the CFOP has one, so the second refusal means that
// it has none.
bool ValidaCFOPEntrada(double cfop) {
    const auto q = LeiturasDaExecucao::Le(Q_CFOPEntrada_SQL, {{"CFOP", cfop}});
    if (!q->existe()) return recusa("É necessário informar um CFOP válido! Por favor verifique!");
    if (q->texto("OPERACAO") != QLatin1String("E"))
        return recusa("O CFOP informado não é de Entrada! Por favor, verifique! ");
    return true;
}

bool ValidaTipoCreditoCFOP(platform::ui::DataLink* descricao, double cfop, qint64 tipoCredito) {
    // The message ends in a space because the helper appends the CFOP to it.
    return validaCredito(Q_TipoCreditoCFOP_SQL, "Tipo de Crédito não permitido para o CFOP ", descricao, cfop, tipoCredito);
}

bool ValidaBaseCreditoCFOP(platform::ui::DataLink* descricao, double cfop, qint64 baseCredito) {
    return validaCredito(Q_BaseCreditoCFOP_SQL, "Base de Crédito não permitido para o CFOP ", descricao, cfop, baseCredito);
}

bool ValidaSituacaoPISCOFINSPessoaFisica(const QString& cst, qint64 fornecedor) {
    bool recusado = false;
    {
        const auto q = LeiturasDaExecucao::Le(Q_PessoaFisicaPISCOFINS_SQL, {{"FORNECEDOR", fornecedor}, {"CODIGO", cst}});
        // All four conditions must hold. A supplier without a row, an entity of another type, or a
        // flag that is null lets the code pass.
        recusado = q->existe() && q->texto("TIPO_ENTIDADE") == QLatin1String("F") && !q->nulo("PERMITE_PESSOA_FISICA") &&
                   q->inteiro("PERMITE_PESSOA_FISICA") == 0;
    }
    if (!recusado) return true;
    MessageBox(QStringLiteral("Situação Tributária ") + cst + QString::fromUtf8(" de Pis/Cofins não permitida para pessoa física!") + QChar(u'\r') +
                   QString::fromUtf8("Verifique o parâmetro \"Permite Lançamento para Pessoa Fisica\" no cadastro de Situação Tributária de Pis/Cofins."),
               QString::fromUtf8("..:: Atenção ::.."), MB_OK | MB_ICONEXCLAMATION);
    return false;
}

// The result is true in every case; the call only brings the value edit in line with its box.
bool AtualizaCampoLiberado(DBEdit* valor, DBCheckBox* liberado) {
    if (!liberado) return true;
    libera(valor, liberado->isChecked());
    return true;
}

bool AtualizaCampoLiberadoBaseAliquota(DBEdit* base, DBEdit* aliquota, DBEdit* valor, DBCheckBox* liberado) {
    if (!liberado) return true;
    // Releasing the value needs both a base and a rate: with base 100 and rate 0 the box is
    // unticked and closed, and the value is locked again.
    const bool ambos = maiorQueZero(base) && maiorQueZero(aliquota);
    habilitaMarca(liberado, ambos);
    libera(valor, ambos && liberado->isChecked());
    return true;
}

// The relief percentage reduces the base before the rate is applied. Base 1000, rate 18 and relief
// 25 give 750 times 0.18, so 135 effective, against 180 in full, which leaves 45 relieved.
void CalculaICMSDesonerado(Decimal& efetivo, Decimal& desonerado, const Decimal& base, const Decimal& aliquota, const Decimal& desoneracao) {
    const Decimal cem(100);
    // 1-2.
    const Decimal liquido = (base - base * desoneracao.divide(cem, 10)) * aliquota.divide(cem, 10);
    const Decimal cheio = base * aliquota.divide(cem, 10);
    // 3.
    efetivo = liquido.roundHalfEven(2);
    // The difference is taken from the unrounded amounts, so the rounding of the effective tax
    // does not carry into the relieved one.
    desonerado = (cheio - liquido).roundHalfEven(2);
}

}  // namespace purchase::taxrules
