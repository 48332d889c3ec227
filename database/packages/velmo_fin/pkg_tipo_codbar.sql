-- Bar-code types of the banks.

-- Copies a type with all its pieces to a bank (which may be the type's own): a new type with a
-- new key, the destination bank and the origin's description, not marked as the bank's default;
-- each piece with a new key, the new type and the destination bank. One statement, so a failure
-- leaves nothing behind. The new type's key, or null when the origin type does not exist (then
-- nothing is written).
CREATE OR REPLACE FUNCTION velmo_fin.pkg_tipo_codbar__copia_tipo(p_id_tipo_codbar_origem numeric,
                                                                 p_codigo_banco_destino numeric)
RETURNS numeric LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_origem velmo_fin.tipo_codbar%ROWTYPE;
  v_novo   numeric;
BEGIN
  SELECT * INTO v_origem FROM velmo_fin.tipo_codbar WHERE id_tipo_codbar = p_id_tipo_codbar_origem;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  v_novo := nextval('velmo_fin.sq_tipo_codbar');
  INSERT INTO velmo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao)
  VALUES (v_novo, p_codigo_banco_destino, v_origem.descricao);
  INSERT INTO velmo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao,
                                       nome_campo, posicao, tamanho, tipo)
  SELECT nextval('velmo_fin.sq_config_boleto'), v_novo, p_codigo_banco_destino, c.ordem, c.descricao, c.nome_campo,
         c.posicao, c.tamanho, c.tipo
    FROM velmo_fin.config_boleto c
   WHERE c.id_tipo_codbar = p_id_tipo_codbar_origem
   ORDER BY c.tipo, c.ordem, c.sequencial_config_boleto;
  RETURN v_novo;
END $$;
