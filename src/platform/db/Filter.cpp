#include "platform/db/Filter.h"

#include <QVariant>

#include <vector>

#include "platform/db/DataSet.h"

namespace platform::db {

namespace {

enum class Op { Igual, Diferente, Menor, Maior, MenorIgual, MaiorIgual };

struct Termo {
    int campo = -1;  // a field of the dataset, or -1 for the literal
    QVariant literal;
    bool numero = false;
    QVariant valor(DataSet& ds) const { return campo >= 0 ? ds.Fields(campo).Value() : literal; }
};

bool ehNumeroFiltro(FieldType t) {
    return t == FieldType::Integer || t == FieldType::LargeInt || t == FieldType::Float || t == FieldType::Numeric ||
           t == FieldType::Boolean;
}

double numero(const QVariant& v, bool& ok) {
    if (v.typeId() == QMetaType::Bool) {
        ok = true;
        return v.toBool() ? 1 : 0;
    }
    if (v.typeId() == QMetaType::QString) return v.toString().replace(u',', u'.').toDouble(&ok);
    return v.toDouble(&ok);
}

class No : public FiltroTexto {};

class Comparacao : public No {
public:
    Comparacao(Termo a, Op op, Termo b) : a_(std::move(a)), b_(std::move(b)), op_(op) {}
    bool aceita(DataSet& ds) const override {
        const QVariant va = a_.valor(ds), vb = b_.valor(ds);
        if (va.isNull() || vb.isNull() || !va.isValid() || !vb.isValid()) return false;
        int c;
        if (a_.numero || b_.numero) {
            bool okA = false, okB = false;
            const double x = numero(va, okA), y = numero(vb, okB);
            if (!okA || !okB) return op_ == Op::Diferente;
            c = x < y ? -1 : x > y ? 1 : 0;
        } else {
            c = QString::compare(va.toString(), vb.toString());
        }
        switch (op_) {
            case Op::Igual: return c == 0;
            case Op::Diferente: return c != 0;
            case Op::Menor: return c < 0;
            case Op::Maior: return c > 0;
            case Op::MenorIgual: return c <= 0;
            case Op::MaiorIgual: return c >= 0;
        }
        return false;
    }

private:
    Termo a_, b_;
    Op op_;
};

class Nulo : public No {
public:
    Nulo(int campo, bool negado) : campo_(campo), negado_(negado) {}
    bool aceita(DataSet& ds) const override { return ds.Fields(campo_).IsNull() != negado_; }

private:
    int campo_;
    bool negado_;
};

class Logico : public No {
public:
    enum Tipo { E, Ou, Nao };
    Logico(Tipo t, std::shared_ptr<const FiltroTexto> a, std::shared_ptr<const FiltroTexto> b = {})
        : t_(t), a_(std::move(a)), b_(std::move(b)) {}
    bool aceita(DataSet& ds) const override {
        switch (t_) {
            case E: return a_->aceita(ds) && b_->aceita(ds);
            case Ou: return a_->aceita(ds) || b_->aceita(ds);
            case Nao: return !a_->aceita(ds);
        }
        return false;
    }

private:
    Tipo t_;
    std::shared_ptr<const FiltroTexto> a_, b_;
};

class Leitor {
public:
    Leitor(const QString& t, DataSet& ds) : t_(t), ds_(ds) {}

    std::shared_ptr<const FiltroTexto> tudo() {
        auto e = ou();
        espaco();
        if (i_ < t_.size()) erro();
        return e;
    }

private:
    [[noreturn]] void erro() const {
        throw DbError(QStringLiteral("Filtro inválido: \"%1\".").arg(t_.trimmed()));
    }
    void espaco() {
        while (i_ < t_.size() && t_[i_].isSpace()) ++i_;
    }
    // A whole word of the text, case ignored.
    bool palavra(const char* w) {
        espaco();
        const QString p = QString::fromLatin1(w);
        if (t_.mid(i_, p.size()).compare(p, Qt::CaseInsensitive) != 0) return false;
        const qsizetype fim = i_ + p.size();
        if (fim < t_.size() && (t_[fim].isLetterOrNumber() || t_[fim] == u'_')) return false;
        i_ = fim;
        return true;
    }
    bool simbolo(const char* s) {
        espaco();
        const QString p = QString::fromLatin1(s);
        if (!t_.mid(i_).startsWith(p)) return false;
        i_ += p.size();
        return true;
    }
    std::shared_ptr<const FiltroTexto> ou() {
        auto a = e();
        while (palavra("OR")) a = std::make_shared<Logico>(Logico::Ou, a, e());
        return a;
    }
    std::shared_ptr<const FiltroTexto> e() {
        auto a = nao();
        while (palavra("AND")) a = std::make_shared<Logico>(Logico::E, a, nao());
        return a;
    }
    std::shared_ptr<const FiltroTexto> nao() {
        if (palavra("NOT")) return std::make_shared<Logico>(Logico::Nao, nao());
        if (simbolo("(")) {
            auto x = ou();
            if (!simbolo(")")) erro();
            return x;
        }
        return comparacao();
    }
    std::shared_ptr<const FiltroTexto> comparacao() {
        Termo a = termo();
        if (palavra("IS")) {
            const bool negado = palavra("NOT");
            if (!palavra("NULL") || a.campo < 0) erro();
            return std::make_shared<Nulo>(a.campo, negado);
        }
        Op op;
        if (simbolo("<>")) op = Op::Diferente;
        else if (simbolo("<=")) op = Op::MenorIgual;
        else if (simbolo(">=")) op = Op::MaiorIgual;
        else if (simbolo("=")) op = Op::Igual;
        else if (simbolo("<")) op = Op::Menor;
        else if (simbolo(">")) op = Op::Maior;
        else erro();
        return std::make_shared<Comparacao>(std::move(a), op, termo());
    }
    Termo termo() {
        espaco();
        Termo t;
        if (i_ >= t_.size()) erro();
        const QChar c = t_[i_];
        if (c == u'\'') {
            QString s;
            for (++i_;; ++i_) {
                if (i_ >= t_.size()) erro();
                if (t_[i_] == u'\'') {
                    if (i_ + 1 < t_.size() && t_[i_ + 1] == u'\'') { s += u'\''; ++i_; continue; }
                    ++i_;
                    break;
                }
                s += t_[i_];
            }
            t.literal = s;
            return t;
        }
        if (c.isDigit() || c == u'-' || c == u'.') {
            const qsizetype ini = i_++;
            while (i_ < t_.size() && (t_[i_].isDigit() || t_[i_] == u'.')) ++i_;
            bool ok = false;
            const double v = t_.mid(ini, i_ - ini).toDouble(&ok);
            if (!ok) erro();
            t.literal = v;
            t.numero = true;
            return t;
        }
        QString nome;
        if (c == u'[') {
            const qsizetype fim = t_.indexOf(u']', i_);
            if (fim < 0) erro();
            nome = t_.mid(i_ + 1, fim - i_ - 1).trimmed();
            i_ = fim + 1;
        } else {
            const qsizetype ini = i_;
            while (i_ < t_.size() && (t_[i_].isLetterOrNumber() || t_[i_] == u'_')) ++i_;
            nome = t_.mid(ini, i_ - ini);
        }
        if (nome.isEmpty()) erro();
        Field* f = ds_.FindField(nome);
        if (!f) throw DbError(QStringLiteral("Campo \"%1\" não encontrado no filtro.").arg(nome));
        t.campo = f->Index();
        t.numero = ehNumeroFiltro(f->DataType());
        return t;
    }

    const QString& t_;
    DataSet& ds_;
    qsizetype i_ = 0;
};

}  // namespace

std::shared_ptr<const FiltroTexto> FiltroTexto::compila(const QString& texto, DataSet& ds) {
    if (texto.trimmed().isEmpty()) return {};
    return Leitor(texto, ds).tudo();
}

}  // namespace platform::db
