#pragma once
// The purchase-note screen as a clerk reaches it on a clone of the demo: the note list shown, a
// note picked and "Altera" pressed (or "Novo"), the screen driven by the case, then left with
// "Sair", giving up what was not saved when the screen asks.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "billing/FaturamentoTeste.h"
#include "fixtures/CaTeste.h"
#include "fixtures/FakeAutoridade.h"
#include "fixtures/Saida.h"
#include "platform/os/Folders.h"
#include "frame/U_Erro.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"

namespace purchasetest {

class TelaNotaEntrada : public billingtest::BibliotecaClonada {
protected:
    using D = purchase::TF_Nota_Entrada_Detalhe_Novo;

    void TearDown() override {
        if (modulo) modulo->Free();
        BibliotecaClonada::TearDown();
    }
    // The note list, shown as the menu shows it; with `empresa`, that company's notes, as when
    // another screen opens them.
    purchase::TF_Nota_Entrada_Novo& abreModulo(qint64 empresa = 0) {
        if (modulo) modulo->Free();
        modulo = platform::ui::Form::Create<purchase::TF_Nota_Entrada_Novo>(nullptr);
        modulo->Show();
        if (empresa) {
            modulo->AbreNotas(empresa, 0);
        } else {
            // The clerk widens the list to every situation and a long period, to reach any note.
            for (auto* c : {modulo->CkbCanceladas, modulo->CkbDenegadas, modulo->CkbFechadas})
                if (!c->Checked()) c->click();
            modulo->DataInicialEd->TypeText(QStringLiteral("01/01/2000"));
            modulo->DataFinalEd->TypeText(QStringLiteral("31/12/2099"));
            modulo->btnLocaliza->Press();
        }
        return *modulo;
    }
    // The note screen on a stored note (0: a new one) of a new list (with `empresa`, of that
    // company's notes), driven by `passos`, then left.
    void detalhe(long long chave, const std::function<void(D&)>& passos, qint64 empresa = 0) {
        abreModulo(empresa);
        naLista(chave, passos);
    }
    // The same on the list shown.
    void naLista(long long chave, const std::function<void(D&)>& passos) {
        script.ExpectModal("F_Nota_Entrada_Detalhe_Novo", [&](platform::ui::Form& f) {
            auto& d = static_cast<D&>(f);
            passos(d);
            sai(d);
        });
        if (chave) {
            ASSERT_TRUE(modulo->Q_Nota_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA", chave));
            modulo->B_Altera->Press();
        } else {
            modulo->B_Novo->Press();
        }
        EXPECT_TRUE(script.Done());
    }
    // "Sair" on a screen still shown; asked to save what was typed, the clerk says no.
    void sai(D& d) { testes::saiSemGravar(script, d); }
    std::string nota(long long chave, const char* colunas) {
        return valorSql(std::string("SELECT concat_ws('|', ") + colunas + ") FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = " +
                        std::to_string(chave));
    }
    // The error form the application shows for a failure, read and closed.
    void esperaErro(QString& erro) {
        script.ExpectModal("F_Erro", [&erro](platform::ui::Form& f) {
            erro = static_cast<velmo::TF_Erro&>(f).Memo1->toPlainText();
            static_cast<velmo::TF_Erro&>(f).SpeedButton1->Press();
        });
    }

    QPointer<purchase::TF_Nota_Entrada_Novo> modulo;

    // The fiscal kit's settings files in `exe`, taken as the executable's folder, and the fake
    // authority's CA trusted; semKitFiscal undoes both.
    static void kitFiscal(QTemporaryDir& exe) {
        ASSERT_TRUE(exe.isValid());
        qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));
        platform::os::setExecutableFolder(exe.path());
        for (const char* ini : {"nfeConfig.ini", "cteConfig.ini"}) {
            QFile f(QDir(exe.path()).absoluteFilePath(QString::fromLatin1(ini)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("[DEFAULT]\r\n");
        }
    }
    static void semKitFiscal() {
        qunsetenv("VELMO_FISCAL_AUTORIDADE");
        qunsetenv("VELMO_CA_FILE");
        platform::os::setExecutableFolder({});
    }
    // Company 1 signs with the test certificate and talks to `autoridade`.
    void empresaNaAutoridade(const fakes::FakeAutoridade& autoridade) {
        qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(autoridade.base()));
        const auto& certificado = fakes::certificadoEmpresaTeste();
        adminSql("INSERT INTO velmo_nfe.parametros (codigo_empresa, mensageiro, caminho_certificado, senha_certificado) VALUES (1, 'N', '" +
                 certificado.pkcs12 + "', '" + certificado.senha + "') ON CONFLICT (codigo_empresa) DO UPDATE SET mensageiro = 'N', "
                 "caminho_certificado = EXCLUDED.caminho_certificado, senha_certificado = EXCLUDED.senha_certificado");
    }
    // The list's result log: its non-empty lines with their colours.
    static std::vector<std::pair<QString, QColor>> log(purchase::TF_Nota_Entrada_Novo& t) {
        std::vector<std::pair<QString, QColor>> out;
        for (auto b = t.redtResultado->document()->begin(); b.isValid(); b = b.next())
            if (!b.text().isEmpty()) out.emplace_back(b.text(), b.begin().fragment().charFormat().foreground().color());
        return out;
    }
};

}  // namespace purchasetest
