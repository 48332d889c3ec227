-- The inconsistencies of a refused online-accounting posting, shown by the error form's report
-- Private to the session, like the selection table: the clean-up after the report
-- deletes this session's rows only, never another user's.
CREATE TABLE velmo_fis.inconsistencia_contabilizacao_sessao (
  sessao         text NOT NULL DEFAULT velmo.sessao(),
  codigo_empresa numeric(5),
  data           timestamp(0),
  chave          varchar(100),
  especie        varchar(20),
  documento      varchar(60),
  descricao_erro varchar(4000)
);
CREATE INDEX inconsistencia_contabilizacao_sessao_i ON velmo_fis.inconsistencia_contabilizacao_sessao (sessao);
CREATE VIEW velmo_fis.inconsistencia_contabilizacao AS
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM velmo_fis.inconsistencia_contabilizacao_sessao WHERE sessao = velmo.sessao();
